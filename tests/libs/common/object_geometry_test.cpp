#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/render/letterbox.h"
#include "libs/common/object_geometry.h"

namespace tiltwick::libs::common {
namespace {

using engine::Point;

TEST(ObjectGeometry, AngleBetweenPointsTheWayTheScreenDoes) {
  struct Case {
    Point a, b;
    double degrees;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, 0},      {{0, 0}, {0, 10}, 90},     {{0, 0}, {0, -10}, -90},
      {{0, 0}, {-10, 0}, -180},  {{0, 0}, {10, 10}, 45},    {{0, 0}, {-10, 10}, -225},
      {{0, 0}, {-10, -10}, -135}, {{5, 5}, {5, 5}, 0},      // one place: no direction, 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.x << "," << c.a.y << ")→(" << c.b.x << "," << c.b.y << ")");
    EXPECT_NEAR(angleBetween(c.a, c.b), c.degrees, 1e-9);
  }
}

TEST(ObjectGeometry, DistancesBetweenNumbersAndObjects) {
  EXPECT_DOUBLE_EQ(distanceBetween(7, 3), 4);
  EXPECT_DOUBLE_EQ(distanceBetween(-3, 4), 7);
  engine::Group stage;
  auto* a = stage.add<engine::Rect>(10.0f, 10.0f);
  auto* b = stage.add<engine::Rect>(10.0f, 10.0f);
  a->setPosition(10, 20);
  b->setPosition(13, 24);
  EXPECT_DOUBLE_EQ(distanceBetweenObjects(*a, *b), 5);
  EXPECT_DOUBLE_EQ(angleBetween(*a, *b), angleBetween(Point{10, 20}, Point{13, 24}));
}

// A 1200 × 1024 window: the content area sits in the middle with 300 points of bar each side,
// more than the 84-point bleed, so the visible screen runs from x −300 to 900.
TEST(ObjectGeometry, OffScreenTestsTheBoxOnScreenAgainstWhatTheLetterboxShows) {
  const engine::Letterbox wide = engine::computeLetterbox(1200, 1024);
  engine::Group stage;
  auto* box = stage.add<engine::Rect>(40.0f, 40.0f);
  struct Case {
    Point at;
    bool off;
  };
  const Case cases[] = {
      {{300, 500}, false},   // in the content area
      {{-250, 500}, false},  // in the bar, which shows
      {{-320, 500}, false},  // straddles the left edge
      {{-321, 500}, true},   // right edge of the box just left of the screen
      {{920, 500}, false},   // left edge touches the right edge of the screen
      {{921, 500}, true},
      {{300, -21}, true},    // above the top
      {{300, 1045}, true},   // below the bottom
      {{300, 1044}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    box->setPosition(c.at.x, c.at.y);
    EXPECT_EQ(offScreen(*box, wide), c.off);
  }
}

TEST(ObjectGeometry, OffScreenFollowsGroupsRotationAndChildren) {
  const engine::Letterbox tall = engine::computeLetterbox(600, 1024);  // no bars
  engine::Group stage;
  auto* group = stage.add<engine::Group>();
  auto* bar = group->add<engine::Rect>(200.0f, 10.0f);
  group->setPosition(-95, 500);  // the bar reaches from −195 to 5 and so onto the screen
  EXPECT_FALSE(offScreen(*bar, tall));
  EXPECT_FALSE(offScreen(*group, tall));
  group->setX(-101);
  EXPECT_TRUE(offScreen(*bar, tall));
  bar->setRotation(90);  // now 10 wide: still off
  EXPECT_TRUE(offScreen(*group, tall));
  group->setX(-4);  // a turned bar 5 either side of −4 touches x = 1
  EXPECT_FALSE(offScreen(*group, tall));
  auto* empty = stage.add<engine::Group>();
  empty->setPosition(300, 500);
  EXPECT_FALSE(offScreen(*empty, tall));
  empty->setPosition(-1, 500);
  EXPECT_TRUE(offScreen(*empty, tall));
}

}  // namespace
}  // namespace tiltwick::libs::common
