#include "engine/display/shapes.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Circle;
using engine::Rect;

using ShapesRender = RenderFixture;

TEST_F(ShapesRender, RectAppearsAtItsPlaceOverTheBackground) {
  Rect* rect = root.add<Rect>(100, 50);
  rect->fill = red;
  rect->setPosition(300, 200);
  draw(blue);

  EXPECT_TRUE(sameColor(at(300, 200), red));
  EXPECT_TRUE(sameColor(at(251, 176), red));  // just inside the top-left corner
  EXPECT_TRUE(sameColor(at(348, 223), red));  // just inside the bottom-right corner
  EXPECT_TRUE(sameColor(at(300, 230), blue));
  EXPECT_TRUE(sameColor(at(245, 200), blue));
  // Content (−84, −56) is the picture's top-left pixel, and the clear colour fills the bleed.
  EXPECT_EQ(target->pixelWidth(), 768);
  EXPECT_EQ(target->pixelHeight(), 1136);
  EXPECT_TRUE(sameColor(target->readPixel(0, 0), blue));
  EXPECT_TRUE(sameColor(target->readPixel(767, 1135), blue));
}

// The corners are cut on a quarter circle and the outline follows them, half inside the edge.
TEST_F(ShapesRender, RoundedRectCutsItsCornersAndItsOutlineFollowsThem) {
  auto* panel = root.add<engine::RoundedRect>(200.0f, 100.0f, 30.0f);  // x 200..400, y 450..550
  panel->setPosition(300, 500);
  panel->fill = red;
  panel->strokeWidth = 6;
  panel->stroke = white;
  draw(blue);
  EXPECT_TRUE(sameColor(at(300, 500), red));
  EXPECT_TRUE(sameColor(at(205, 500), red));    // inside the left edge's outline
  EXPECT_TRUE(sameColor(at(201, 500), white));  // on the left edge
  EXPECT_TRUE(sameColor(at(300, 451), white));  // on the top edge
  EXPECT_TRUE(sameColor(at(202, 452), blue));   // the cut corner
  EXPECT_TRUE(sameColor(at(397, 547), blue));
  // On the corner's arc, 45 degrees round: 30 - 30 cos 45 in from both edges.
  EXPECT_TRUE(sameColor(at(200 + 8.8f, 450 + 8.8f), white));
  EXPECT_TRUE(sameColor(at(200 + 14, 450 + 14), red));
}

TEST_F(ShapesRender, RoundedRectRadiusIsHeldToHalfTheShorterSide) {
  auto* pill = root.add<engine::RoundedRect>(200.0f, 40.0f, 500.0f);  // ends are half circles
  pill->setPosition(300, 300);
  pill->fill = red;
  auto* square = root.add<engine::RoundedRect>(40.0f, 40.0f, -5.0f);  // below 0: square corners
  square->setPosition(300, 700);
  square->fill = red;
  draw(blue);
  EXPECT_TRUE(sameColor(at(201, 300), red));   // the end's midpoint
  EXPECT_TRUE(sameColor(at(203, 283), blue));  // outside the half circle
  EXPECT_TRUE(sameColor(at(281, 681), red));   // a square corner
}

TEST_F(ShapesRender, RectAtTheBleedCornerLandsOnTheFirstPixel) {
  Rect* rect = root.add<Rect>(4, 4);
  rect->fill = red;
  rect->setPosition(-82, -54);
  draw(blue);
  EXPECT_TRUE(sameColor(target->readPixel(0, 0), red));
  EXPECT_TRUE(sameColor(target->readPixel(3, 3), red));
  EXPECT_TRUE(sameColor(target->readPixel(5, 5), blue));
}

TEST_F(ShapesRender, RotatedRectTurnsClockwiseAboutItsCentre) {
  Rect* rect = root.add<Rect>(200, 20);
  rect->fill = red;
  rect->setPosition(300, 500);
  rect->setRotation(45);
  draw(black);

  EXPECT_TRUE(sameColor(at(300, 500), red));
  EXPECT_TRUE(sameColor(at(202, 492), black));  // the unrotated top-left corner
  EXPECT_TRUE(sameColor(at(398, 508), black));  // the unrotated bottom-right corner
  // Clockwise on screen: the long axis now runs down to the right.
  EXPECT_TRUE(sameColor(at(360, 560), red));
  EXPECT_TRUE(sameColor(at(240, 440), red));
  EXPECT_TRUE(sameColor(at(360, 440), black));
}

TEST_F(ShapesRender, HalfAlphaBlendsWithWhatIsBeneath) {
  Rect* rect = root.add<Rect>(100, 100);
  rect->fill = red;
  rect->setPosition(300, 300);
  rect->setAlpha(0.5f);
  Rect* translucentFill = root.add<Rect>(100, 100);
  translucentFill->fill = Color{0, 255, 0, 128};
  translucentFill->setPosition(300, 500);
  // Colours whose products with the alpha fall past a half: 3, 130, 201 × 128 / 255 round to
  // 2, 65, 101, where cutting would give 1, 65, 100.
  Rect* roundedFill = root.add<Rect>(100, 100);
  roundedFill->fill = Color{3, 130, 201, 128};
  roundedFill->setPosition(300, 700);
  draw(blue);

  EXPECT_TRUE(sameColor(at(300, 300), Color{128, 0, 127, 255}));
  EXPECT_TRUE(sameColor(at(300, 500), Color{0, 128, 127, 255}));
  EXPECT_TRUE(sameColor(at(300, 700), Color{2, 65, 101 + 127, 255}));
}

TEST_F(ShapesRender, StrokeIsCentredOnTheEdge) {
  Rect* rect = root.add<Rect>(100, 100);
  rect->fill = red;
  rect->strokeWidth = 10;
  rect->stroke = green;
  rect->setPosition(300, 300);
  draw(black);

  EXPECT_TRUE(sameColor(at(300, 300), red));
  EXPECT_TRUE(sameColor(at(247, 300), green));  // outside the left edge by 3
  EXPECT_TRUE(sameColor(at(253, 300), green));  // inside it by 3
  EXPECT_TRUE(sameColor(at(257, 300), red));
  EXPECT_TRUE(sameColor(at(243, 300), black));
  EXPECT_TRUE(sameColor(at(353, 353), green));  // the bottom-right corner is closed
}

TEST_F(ShapesRender, CircleIsRoundAtItsSize) {
  Circle* disc = root.add<Circle>(100);
  disc->fill = red;
  disc->strokeWidth = 6;
  disc->stroke = green;
  disc->setPosition(300, 500);
  draw(black);

  EXPECT_TRUE(sameColor(at(300, 500), red));
  EXPECT_TRUE(sameColor(at(300 + 64, 500 + 64), red));        // r ≈ 90.5 inside the ring
  EXPECT_TRUE(sameColor(at(300 + 90, 500 - 90), black));      // the bounding box corner
  EXPECT_TRUE(sameColor(at(300, 500 + 100), green));          // on the ring
  EXPECT_TRUE(sameColor(at(300 - 70.7f, 500 - 70.7f), green));
  EXPECT_TRUE(sameColor(at(300 + 106, 500), black));
}

TEST_F(ShapesRender, HiddenAndTransparentObjectsDrawNothing) {
  Rect* hidden = root.add<Rect>(100, 100);
  hidden->fill = red;
  hidden->setPosition(300, 300);
  hidden->setVisible(false);
  Rect* clear = root.add<Rect>(100, 100);
  clear->fill = red;
  clear->setPosition(300, 500);
  clear->setAlpha(0);
  draw(blue);
  EXPECT_TRUE(sameColor(at(300, 300), blue));
  EXPECT_TRUE(sameColor(at(300, 500), blue));
}

TEST_F(ShapesRender, LargerScaleDrawsTheSameContentAtMorePixels) {
  makeTarget(2);
  ASSERT_EQ(target->pixelWidth(), 1536);
  ASSERT_EQ(target->pixelHeight(), 2272);
  Rect* rect = root.add<Rect>(10, 10);
  rect->fill = red;
  rect->setPosition(0, 0);
  draw(blue);
  EXPECT_TRUE(sameColor(target->readPixel(84 * 2 - 9, 56 * 2 - 9), red));
  EXPECT_TRUE(sameColor(target->readPixel(84 * 2 + 9, 56 * 2 + 9), red));
  EXPECT_TRUE(sameColor(target->readPixel(84 * 2 + 11, 56 * 2), blue));
}

}  // namespace
}  // namespace tiltwick::testing
