// What a window without a graphics card shows is what a headless screenshot shows: one scene of
// every kind of drawing, composed for a 450 × 768 window and for the headless view at the same
// scale, must match pixel for pixel where both show the content (the same compositor draws both,
// and both put the content's corner on a whole pixel, so there is no tolerance to allow).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/render/window_target.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Blend;
using engine::Image;

// How many of the window's pixels differ from the screenshot's, the window's (0, 0) being the
// screenshot's (shotX, shotY); the first difference is reported.
int differingPixels(const engine::WindowTarget& window, const engine::OffscreenTarget& shot, int shotX,
                    int shotY) {
  const engine::Letterbox shown = window.letterbox();
  int differing = 0;
  for (int y = 0; y < shown.pixelHeight; ++y)
    for (int x = 0; x < shown.pixelWidth; ++x) {
      const Color a = window.readPixel(x, y), b = shot.readPixel(x + shotX, y + shotY);
      if (a.r != b.r || a.g != b.g || a.b != b.b) {
        if (differing == 0) ADD_FAILURE() << "first difference at " << x << "," << y << ": "
                                          << describe(a) << " against " << describe(b);
        ++differing;
      }
    }
  return differing;
}

class WindowMatchesScreenshot : public RenderFixture {
 protected:
  void buildScene() {
    writeTestPng(folder.path() / "ramp@2x.png", 120, 80, [](int x, int y) {
      return Color{static_cast<Uint8>(2 * x), static_cast<Uint8>(3 * y), 90,
                   static_cast<Uint8>(x < 20 ? 0 : 255)};
    });
    writeTestPng(folder.path() / "glow.png", 32, 32, [](int x, int y) {
      const int d = std::abs(x - 16) + std::abs(y - 16);
      return Color{255, 200, 120, static_cast<Uint8>(std::max(0, 255 - 16 * d))};
    });
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(TILTWICK_ASSET_DIR) / "DroidSans-Bold.ttf",
                               folder.path() / "DroidSans-Bold.ttf", ec);

    auto* background = root.add<engine::Rect>(600, 1024);
    background->fill = Color{20, 40, 60, 255};
    background->setPosition(300, 512);
    root.add<Image>("ramp@2x.png", 60, 40)->setPosition(100, 100);  // shrunk on whole pixels
    Image* turned = root.add<Image>("ramp@2x.png", 60, 40);
    turned->setPosition(250, 140);
    turned->setRotation(33);
    Image* tinted = root.add<Image>("glow.png", 48, 48);
    tinted->tint = Color{255, 90, 40, 255};
    tinted->setAlpha(0.7f);
    tinted->setPosition(400, 120);
    Image* added = root.add<Image>("glow.png", 70, 70);
    added->blend = Blend::additive;
    added->setPosition(420, 150);
    added->setRotation(12);
    auto* box = root.add<engine::Rect>(80, 30);
    box->fill = Color{200, 30, 90, 160};
    box->strokeWidth = 3;
    box->stroke = white;
    box->setPosition(150, 300);
    box->setRotation(-20);
    auto* circle = root.add<engine::Circle>(40);
    circle->fill = Color{30, 200, 90, 255};
    circle->strokeWidth = 4;
    circle->stroke = Color{250, 250, 0, 200};
    circle->setPosition(400, 350);
    root.add<engine::Text>("Same pixels", "DroidSans-Bold", 36)->setPosition(300, 500);
  }
};

TEST_F(WindowMatchesScreenshot, EveryPixelOfTheContentIsTheSame) {
  auto opened = engine::WindowTarget::open(*video, "Window under test", folder.path(), {},
                                           engine::RendererChoice::software);
  if (!opened) GTEST_SKIP() << "no window on this video driver: " << opened.error();
  auto window = std::move(opened).value();
  SDL_SetWindowSize(window->window(), 450, 768);
  buildScene();
  makeTarget(0.75f);  // the window's letterbox scale
  for (int frame = 0; frame < 2; ++frame) {  // the second from shrunk copies, as play goes on
    window->drawFrame(root, black);
    draw(black);
  }
  ASSERT_TRUE(window->missingAssets().empty());
  const engine::Letterbox shown = window->letterbox();
  ASSERT_EQ(shown.pixelWidth, 450);
  ASSERT_EQ(shown.pixelHeight, 768);
  const engine::Point corner = target->letterbox().toPixels({0, 0});
  ASSERT_EQ(corner.x, 63);
  ASSERT_EQ(corner.y, 42);

  EXPECT_EQ(differingPixels(*window, *target, 63, 42), 0);
  root.clear();
  window.reset();
}

// Art that reaches past the bleed (as the screen caps do, 256 points above and below the content)
// shows wherever a window of another shape shows it, in the window and in a screenshot of that
// window's size alike; where nothing is drawn stays black.
TEST_F(WindowMatchesScreenshot, BeyondTheBleedBothShowWhatIsDrawnThere) {
  auto opened = engine::WindowTarget::open(*video, "Window under test", folder.path(), {},
                                           engine::RendererChoice::software);
  if (!opened) GTEST_SKIP() << "no window on this video driver: " << opened.error();
  auto window = std::move(opened).value();
  constexpr Color above{200, 60, 20, 255}, below{20, 160, 70, 255}, beside{40, 80, 220, 255};
  const auto band = [&](float width, float height, float x, float y, Color fill) {
    auto* rect = root.add<engine::Rect>(width, height);
    rect->fill = fill;
    rect->setPosition(x, y);
  };
  band(600, 400, 300, -200, above);   // y −400 to 0
  band(600, 400, 300, 1224, below);   // y 1024 to 1424
  band(380, 200, -210, 500, beside);  // x −400 to −20

  struct Sample {
    int x, y;
    Color shown;
  };
  const struct {
    const char* name;
    int width, height;
    std::vector<Sample> samples;
  } cases[] = {
      {"tall phone, 153 rows above the bleed", 1125, 2436,
       {{562, 0, above}, {562, 2435, below}, {562, 1218, black}}},
      {"tall phone, 178 rows above the bleed", 1080, 2400,
       {{540, 0, above}, {540, 2399, below}, {1079, 1200, black}}},
      {"wide, bars beside the bleed", 1400, 1000, {{100, 488, beside}, {1300, 500, black}}},
      {"tablet, the bleed fills it", 1536, 2048, {{0, 1000, beside}, {768, 1000, black}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetWindowSize(window->window(), c.width, c.height);
    const engine::Letterbox box = engine::computeLetterbox(c.width, c.height);
    auto made = engine::OffscreenTarget::make(*video, folder.path(), box);
    ASSERT_TRUE(made) << made.error();
    auto screenshot = std::move(made).value();
    window->drawFrame(root, black);
    screenshot->drawFrame(root, black);
    ASSERT_EQ(window->letterbox().pixelWidth, c.width);
    ASSERT_EQ(window->letterbox().pixelHeight, c.height);
    for (const Sample& sample : c.samples)
      EXPECT_TRUE(colorNear(screenshot->readPixel(sample.x, sample.y), sample.shown, 0))
          << "at " << sample.x << "," << sample.y;
    EXPECT_EQ(differingPixels(*window, *screenshot, 0, 0), 0);
  }
  root.clear();
  window.reset();
}

}  // namespace
}  // namespace tiltwick::testing
