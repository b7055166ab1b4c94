// The frame's unchanging beginning kept as pixels: whatever changes from one frame to the next,
// early or late, in place, tint or number of draws, every pixel must be what a compositor that
// keeps nothing draws; and the layer must really be used while the start stays the same.
#include <functional>
#include <memory>

#include "engine/display/shapes.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Image;

class StaticLayerTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    writeTestPng(folder.path() / "sky.png", 768, 1136, [](int x, int y) {
      return Color{static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 5), 90, 255};
    });
    writeTestPng(folder.path() / "soft.png", 60, 40, [](int x, int y) {
      return Color{250, static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6),
                   static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 40 + 3 * x)};
    });
  }

  // Draws the frame, then the same tree on a compositor of its own that has kept nothing.
  void expectAsDrawnAfresh(const char* step) {
    draw(Color{10, 20, 30, 255});
    auto fresh = engine::OffscreenTarget::make(*video, folder.path(), 1, [](const std::string&) {});
    ASSERT_TRUE(fresh) << fresh.error();
    (*fresh)->drawFrame(root, Color{10, 20, 30, 255});
    for (int y = 0; y < target->pixelHeight(); ++y)
      for (int x = 0; x < target->pixelWidth(); ++x) {
        const Color kept = target->readPixel(x, y), made = (*fresh)->readPixel(x, y);
        ASSERT_TRUE(kept.r == made.r && kept.g == made.g && kept.b == made.b && kept.a == made.a)
            << step << ": at " << x << "," << y << " " << describe(kept) << " against " << describe(made);
      }
  }

  std::size_t held() const { return target->painter().staticLayer().held(); }

  Image* sky() { return place("sky.png", 768, 1136, 300, 512); }
  Image* place(const char* file, float width, float height, float x, float y) {
    Image* image = root.add<Image>(file, width, height);
    image->setPosition(x, y);
    return image;
  }
};

TEST_F(StaticLayerTest, EveryFrameIsWhatDrawingItAfreshGives) {
  Image* sky = this->sky();
  Image* early = place("soft.png", 60, 40, 100, 100);
  Image* flipper = place("soft.png", 60, 40, 200, 700);
  flipper->setRotation(-20);
  Image* ball = place("soft.png", 60, 40, 300, 400);
  Image* late = place("soft.png", 60, 40, 420, 600);
  late->setRotation(33);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first frame", [] {}},
      {"the same again", [] {}},
      {"the same a third time", [] {}},
      {"a late picture moves", [&] { ball->setPosition(310.5f, 395.25f); }},
      {"a turned picture in the layer turns", [&] { flipper->setRotation(-5); }},
      {"it stays turned", [] {}},
      {"an early picture fades", [&] { early->setAlpha(0.5f); }},
      {"an early picture is tinted", [&] { early->tint = Color{255, 0, 0, 255}; }},
      {"an early picture goes", [&] { early->setVisible(false); }},
      {"it comes back", [&] { early->setVisible(true); }},
      {"the later ones go: the frame ends inside the layer", [&] {
         ball->setVisible(false);
         late->setVisible(false);
       }},
      {"nothing changes at all", [] {}},
      {"nothing changes again", [] {}},
      {"the sky goes", [&] { sky->setVisible(false); }},
      {"the sky is back, more after it", [&] {
         sky->setVisible(true);
         ball->setVisible(true);
         late->setVisible(true);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    expectAsDrawnAfresh(step.what);
  }
  expectAsDrawnAfresh("settled again");
  expectAsDrawnAfresh("and again, from the layer");
  // The clip, the clear and five pictures.
  EXPECT_EQ(held(), 7u) << "a frame as the last one is held whole";
}

TEST_F(StaticLayerTest, TheLayerEndsWhereFramesPart) {
  sky();
  Image* still = place("soft.png", 60, 40, 100, 100);
  Image* moving = place("soft.png", 60, 40, 0, 0);
  draw();
  EXPECT_EQ(held(), 0u) << "nothing to compare the first frame with";
  moving->setPosition(200, 200);
  draw();
  // The clip, the clear, the bleed's clip, the sky and the still picture.
  const std::size_t held_before_moving = held();
  EXPECT_GE(held_before_moving, 4u);
  moving->setPosition(210, 200);
  draw();
  EXPECT_EQ(held(), held_before_moving) << "the same start is held, not taken again";
  still->setPosition(101, 100);
  draw();
  EXPECT_LT(held(), held_before_moving) << "a change inside the layer cuts it there";
}

}  // namespace
}  // namespace tiltwick::testing
