// What a window without a graphics card shows is what a headless screenshot shows: one scene of
// every kind of drawing, composed for a 450 × 768 window and for the headless view at the same
// scale, must match pixel for pixel where both show the content (the same compositor draws both,
// and both put the content's corner on a whole pixel, so there is no tolerance to allow).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/shapes.h"
#include "engine/render/window_target.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Blend;
using engine::Image;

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

  int differing = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 450; ++x) {
      const Color a = window->readPixel(x, y), b = target->readPixel(x + 63, y + 42);
      if (a.r != b.r || a.g != b.g || a.b != b.b) {
        if (differing == 0) ADD_FAILURE() << "first difference at " << x << "," << y << ": "
                                          << describe(a) << " against " << describe(b);
        ++differing;
      }
    }
  EXPECT_EQ(differing, 0);
  root.clear();
  window.reset();
}

}  // namespace
}  // namespace tiltwick::testing
