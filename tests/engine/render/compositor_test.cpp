// The compositor's ways of drawing a picture (copied as it is, from a shrunk copy, filtered when
// turned) must land the same colour for every tint, alpha and blend; shapes are rasterised once;
// placements gone to infinity draw nothing.
#include <limits>
#include <utility>

#include "engine/display/shapes.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Blend;
using engine::Image;

class CompositorTest : public RenderFixture {};

TEST_F(CompositorTest, EveryWayOfDrawingLandsTheSameColour) {
  // Uniform, half see-through: premultiplied (100, 150, 50) at alpha 128 once loaded.
  writeTestPng(folder.path() / "patch.png", 40, 40, [](int, int) { return Color{200, 255, 100, 128}; });
  struct Case {
    const char* what;
    Color tint;
    float alpha;
    Blend blend;
  };
  const Case cases[] = {
      {"plain", white, 1, Blend::normal},
      {"faint", white, 0.5f, Blend::normal},
      {"tinted", Color{255, 0, 128, 255}, 1, Blend::normal},
      {"tinted and faint", Color{0, 255, 255, 255}, 0.6f, Blend::normal},
      {"added", white, 1, Blend::additive},
      {"added tinted and faint", Color{255, 128, 0, 255}, 0.5f, Blend::additive},
  };
  struct Way {
    const char* what;
    float size, rotation;
    // Turned and enlarged pictures go through our own filter, which tints by factors in 256ths:
    // a level off the exact product at most. Copied and shrunk ones land it exactly.
    int tolerance;
  };
  const Way ways[] = {{"copied", 40, 0, 0}, {"shrunk", 20, 0, 0}, {"turned", 40, 90, 1}, {"enlarged", 60, 0, 1}};
  for (const Case& c : cases) {
    root.clear();
    makeTarget(1);
    for (int i = 0; i < 4; ++i) {
      Image* image = root.add<Image>("patch.png", ways[i].size, ways[i].size);
      image->setPosition(100 + 120.0f * i, 200);
      image->setRotation(ways[i].rotation);
      image->tint = c.tint;
      image->setAlpha(c.alpha);
      image->blend = c.blend;
    }
    draw(Color{0, 0, 200, 255});
    draw(Color{0, 0, 200, 255});  // the shrunk one now from its copy
    const Color expected = at(100, 200);
    for (int i = 1; i < 4; ++i)
      EXPECT_TRUE(colorNear(at(100 + 120.0f * i, 200), expected, ways[i].tolerance)) << c.what << ", " << ways[i].what;
  }
  // One check of the colour itself: tinted (255, 0, 128) over blue (0, 0, 200).
  root.clear();
  makeTarget(1);
  Image* image = root.add<Image>("patch.png", 40, 40);
  image->setPosition(100, 200);
  image->tint = Color{255, 0, 128, 255};
  draw(Color{0, 0, 200, 255});
  EXPECT_TRUE(sameColor(at(100, 200), Color{100, 0, 125, 255}));
}

TEST_F(CompositorTest, ShapesAreRasterisedOnceWhileTheyStayAsTheyAre) {
  auto* circle = root.add<engine::Circle>(30);
  circle->strokeWidth = 3;
  circle->setPosition(200, 200);
  auto* box = root.add<engine::Rect>(40, 20);
  box->setPosition(300.25f, 300);
  box->setRotation(30);
  for (int frame = 0; frame < 5; ++frame) draw(black);
  EXPECT_EQ(target->painter().shapeMasks().made(), 3u);  // disc, ring, turned box
  box->setPosition(310.25f, 320);  // moved by whole pixels: the same mask
  draw(black);
  EXPECT_EQ(target->painter().shapeMasks().made(), 3u);
  box->setRotation(31);
  draw(black);
  EXPECT_EQ(target->painter().shapeMasks().made(), 4u);
  EXPECT_TRUE(sameColor(at(200, 200), white));
  EXPECT_TRUE(sameColor(at(310.25f, 320), white));
}

TEST_F(CompositorTest, NothingIsDrawnForPlacementsGoneToInfinity) {
  writeTestPng(folder.path() / "patch.png", 8, 8, [](int, int) { return red; });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float scale : {nan, inf, 1e30f}) {
    root.clear();
    makeTarget(1);
    for (int kind = 0; kind < 4; ++kind) {
      engine::DisplayObject* object = nullptr;
      if (kind == 0) object = root.add<Image>("patch.png", 8, 8);
      if (kind == 1) object = root.add<engine::Rect>(8, 8);
      if (kind == 2) object = root.add<engine::Circle>(4);
      if (kind == 3) object = root.add<engine::Text>("x", "DroidSans-Bold", 12);
      object->setPosition(300, 300);
      object->setScale(scale, scale);
    }
    draw(blue);
    for (int y = 0; y < target->pixelHeight(); y += 7)
      for (int x = 0; x < target->pixelWidth(); x += 7)
        ASSERT_TRUE(sameColor(target->readPixel(x, y), blue)) << scale << " at " << x << "," << y;
  }
}

TEST_F(CompositorTest, PictureReachingPastTheEdgesIsCutToThem) {
  writeTestPng(folder.path() / "patch.png", 40, 40, [](int, int) { return red; });
  root.add<Image>("patch.png", 40, 40)->setPosition(-84, -56);     // the view's top-left corner
  root.add<Image>("patch.png", 40, 40)->setPosition(684, 1080);    // its bottom-right corner
  draw(blue);
  EXPECT_TRUE(sameColor(target->readPixel(0, 0), red));
  EXPECT_TRUE(sameColor(target->readPixel(19, 19), red));
  EXPECT_TRUE(sameColor(target->readPixel(20, 20), blue));
  EXPECT_TRUE(sameColor(target->readPixel(767, 1135), red));
  EXPECT_TRUE(sameColor(target->readPixel(747, 1115), blue));
}

TEST_F(CompositorTest, ALargeFrameShapedPictureLandsWhereItShowsAndLeavesItsMiddle) {
  // 400 × 300 pixels, clear but for a border and a dot off the middle: copied, shrunk, tinted,
  // faint, added and cut by the target's edge, the border and dot land and the middle keeps the
  // background.
  writeTestPng(folder.path() / "frame.png", 400, 300, [](int x, int y) {
    const bool border = x < 40 || x >= 360 || y < 30 || y >= 270;
    const bool dot = x >= 250 && x < 270 && y >= 140 && y < 160;
    return border || dot ? Color{255, 255, 255, 255} : Color{0, 0, 0, 0};
  });
  struct Case {
    const char* what;
    float size;  // drawn at its own size, or shrunk
    float x;     // where its centre lies
    Color tint;
    float alpha;
    Blend blend;
  };
  const Case cases[] = {
      {"copied", 400, 300, white, 1, Blend::normal},
      {"shrunk, faint", 320, 300, white, 0.5f, Blend::normal},
      {"tinted", 400, 300, Color{255, 0, 0, 255}, 1, Blend::normal},
      {"added", 400, 300, white, 1, Blend::additive},
      {"cut by the left edge", 400, 0, white, 1, Blend::normal},
      {"shrunk and cut", 320, 0, Color{0, 255, 0, 255}, 0.7f, Blend::normal},
  };
  const Color background{0, 0, 200, 255};
  for (const Case& c : cases) {
    root.clear();
    makeTarget(1);
    Image* image = root.add<Image>("frame.png", c.size, c.size * 0.75f);
    image->setPosition(c.x, 400);
    image->tint = c.tint;
    image->setAlpha(c.alpha);
    image->blend = c.blend;
    draw(background);
    draw(background);  // the shrunk one now from its copy
    const float k = c.size / 400;
    const auto point = [&](float x, float y) { return at(c.x + (x - 200) * k, 400 + (y - 150) * k); };
    EXPECT_TRUE(colorNear(point(200, 150), background, 0)) << c.what << ": the middle";
    EXPECT_TRUE(colorNear(point(150, 100), background, 0)) << c.what << ": the middle";
    for (const auto& [x, y] : {std::pair{380.0f, 150.0f}, {380.0f, 20.0f}, {200.0f, 285.0f}, {260.0f, 150.0f}})
      EXPECT_FALSE(colorNear(point(x, y), background, 10)) << c.what << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace tiltwick::testing
