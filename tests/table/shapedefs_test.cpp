// The shape table's operations: what physicsData stores and scales, get, getFixtureId.
#include "table/shapedefs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tiltwick::table::shapedefs {
namespace {

// Each name here must also be a key in the table. Several tests loop over this list, and the first
// one compares its length with the table's size, so adding or removing a shape means changing this
// list too.
const char* const kShapeNames[] = {"main-shape-1", "left-bumper", "object-1",     "ball-1",
                                   "pull",         "paddle-left", "paddle-right", "object-6"};

// The table front art's first eight wall fixtures, relative to its centre (300, 512).
const std::vector<float> kFirstWalls[] = {
    {232, -161, 236, -158, 236, 273, 221, 265, 221, -157, 225, -161},
    {172, -380, 300, -512, 176, -377, 174, -377},
    {168, -383, 300, -512, 172, -380, 170, -380},
    {164, -386, 300, -512, 168, -383, 166, -383},
    {-160, -388, -300, -512, -156, -391, -158, -388},
    {-174, -378, -300, -512, -170, -381, -172, -378},
    {-244, -298, -300, -512, -241, -303, -242, -299},
    {260, -268, 300, -512, 263, -261, 260, -265},
};

// 65535 has all sixteen mask bits set, so the category bit 1 is among them. The checks are
// non-fatal, so one bad fixture does not hide the ones after it; `where` says which fixture
// failed.
void expectAllCollidingFilter(const FixtureRecord& r, const std::string& where) {
  EXPECT_EQ(r.filter.categoryBits, 1) << where;
  EXPECT_EQ(r.filter.maskBits, 65535) << where;
  EXPECT_EQ(r.filter.groupIndex, 0) << where;
}

// Equal counts plus finding each of these distinct names proves the two sets are the same: an
// extra shape breaks the count, a renamed one breaks the lookup.
TEST(ShapeTable, HoldsEveryShapeOfTheTableAndNothingElse) {
  const ShapeTable table = physicsData();
  EXPECT_EQ(table.data.size(), std::size(kShapeNames));
  for (const char* name : kShapeNames) {
    // Checked fatally before get, because get throws on an unknown name.
    ASSERT_TRUE(table.data.count(name)) << name;
    const Fixtures& fixtures = table.get(name);
    ASSERT_FALSE(fixtures.empty()) << name;
    for (const FixtureRecord& r : fixtures) {
      // The two sides must differ: a circle gives true and false, a polygon false and true. A
      // fixture with both, or with neither, gives equal values and fails.
      EXPECT_NE(r.radius.has_value(), !r.shape.empty()) << name << ": exactly one of polygon and circle";
      EXPECT_EQ(r.pe_fixture_id, "") << name;
      EXPECT_FALSE(r.isSensor) << name;
      expectAllCollidingFilter(r, name);
      EXPECT_GT(r.density, 0) << name;
    }
  }
}

TEST(ShapeTable, TheFirstEightWallsAreStoredExactly) {
  const ShapeTable table = physicsData();
  const Fixtures& walls = table.get("main-shape-1");
  // More than eight fixtures are expected, which also keeps walls[i] in range in the loop below.
  ASSERT_GT(walls.size(), std::size(kFirstWalls));
  for (size_t i = 0; i < std::size(kFirstWalls); ++i) {
    const std::string where = "fixture " + std::to_string(i + 1);
    // Exact vector comparison works because these whole numbers are represented exactly in a
    // float; it checks the length and the point order as well.
    EXPECT_EQ(walls[i].shape, kFirstWalls[i]) << where;
    EXPECT_FALSE(walls[i].radius.has_value()) << where;
    EXPECT_FLOAT_EQ(walls[i].density, 2.0f) << where;
    EXPECT_FLOAT_EQ(walls[i].friction, 0.3f) << where;
    EXPECT_FLOAT_EQ(walls[i].bounce, 0.2f) << where;
    expectAllCollidingFilter(walls[i], where);
  }
}

TEST(ShapeTable, TheBallIsOneCircleOfRadius19) {
  const ShapeTable table = physicsData();
  const Fixtures& ball = table.get("ball-1");
  ASSERT_EQ(ball.size(), 1u);
  // Must be fatal, since the next line dereferences the optional.
  ASSERT_TRUE(ball[0].radius.has_value());
  EXPECT_FLOAT_EQ(*ball[0].radius, 19.0f);
  EXPECT_TRUE(ball[0].shape.empty());
  EXPECT_FLOAT_EQ(ball[0].density, 0.7f);
  EXPECT_FLOAT_EQ(ball[0].friction, 0.3f);
  EXPECT_FLOAT_EQ(ball[0].bounce, 0.2f);
}

// Compares the default argument with an explicit 1.0f. Comparing the optionals directly also
// covers polygons, where both radii are empty and so equal.
TEST(ShapeTable, NoScaleIsScaleOne) {
  const ShapeTable plain = physicsData();
  const ShapeTable one = physicsData(1.0f);
  for (const char* name : kShapeNames) {
    const Fixtures& a = plain.get(name);
    const Fixtures& b = one.get(name);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].shape, b[i].shape) << name << " fixture " << i + 1;
      EXPECT_EQ(a[i].radius, b[i].radius) << name << " fixture " << i + 1;
    }
  }
}

// Worked numbers at scale 2: the first wall point (232, -161) becomes (464, -322), and the ball's
// radius 19 becomes 38. Density, friction, bounce and filter must come through unchanged.
TEST(ShapeTable, ScalingMultipliesCoordinatesAndRadiiOnly) {
  const ShapeTable one = physicsData(1.0f);
  const ShapeTable two = physicsData(2.0f);
  const Fixtures& walls = two.get("main-shape-1");
  EXPECT_FLOAT_EQ(walls[0].shape[0], 464.0f);
  EXPECT_FLOAT_EQ(walls[0].shape[1], -322.0f);
  EXPECT_FLOAT_EQ(*two.get("ball-1")[0].radius, 38.0f);
  for (const char* name : kShapeNames) {
    const Fixtures& a = one.get(name);
    const Fixtures& b = two.get(name);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i) {
      const std::string where = std::string(name) + " fixture " + std::to_string(i + 1);
      ASSERT_EQ(a[i].shape.size(), b[i].shape.size()) << where;
      for (size_t k = 0; k < a[i].shape.size(); ++k)
        EXPECT_FLOAT_EQ(b[i].shape[k], 2 * a[i].shape[k]) << where;
      // Polygon fixtures hold no radius, so only circles are compared here.
      if (a[i].radius) {
        EXPECT_FLOAT_EQ(*b[i].radius, 2 * *a[i].radius) << where;
      }
      EXPECT_EQ(b[i].density, a[i].density) << where;
      EXPECT_EQ(b[i].friction, a[i].friction) << where;
      EXPECT_EQ(b[i].bounce, a[i].bounce) << where;
      EXPECT_EQ(b[i].filter.categoryBits, a[i].filter.categoryBits) << where;
      EXPECT_EQ(b[i].filter.maskBits, a[i].filter.maskBits) << where;
      EXPECT_EQ(b[i].filter.groupIndex, a[i].filter.groupIndex) << where;
    }
  }
}

// `second` is built before `first` is edited and `third` after it, so shared storage would show up
// in one or the other: as the value 1 or 5, or as a missing "pull".
TEST(ShapeTable, EveryCallBuildsAnIndependentTable) {
  ShapeTable first = physicsData(2.0f);
  const ShapeTable second = physicsData(2.0f);
  // A second scaled call starts again from the stored data: no compounding.
  EXPECT_FLOAT_EQ(second.get("main-shape-1")[0].shape[0], 464.0f);

  first.data["main-shape-1"][0].shape[0] = 1.0f;
  first.data["ball-1"][0].radius = 5.0f;
  first.data.erase("pull");
  const ShapeTable third = physicsData();
  EXPECT_FLOAT_EQ(second.get("main-shape-1")[0].shape[0], 464.0f);
  EXPECT_FLOAT_EQ(*second.get("ball-1")[0].radius, 38.0f);
  EXPECT_FLOAT_EQ(third.get("main-shape-1")[0].shape[0], 232.0f);
  EXPECT_FLOAT_EQ(*third.get("ball-1")[0].radius, 19.0f);
  EXPECT_NO_THROW(third.get("pull"));
}

// FAIL returns from the test if get does not throw. An exception of another type is not caught
// here and fails the test too.
TEST(ShapeTable, GetOfAnUnknownShapeNamesIt) {
  const ShapeTable table = physicsData();
  try {
    table.get("paddle-middle");
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("paddle-middle"), std::string::npos) << e.what();
  }
}

// Fixture numbers start at 1, so the ball's single fixture is number 1, and 2 is already past the
// end. A stored empty id and a missing fixture both give "", so callers cannot tell them apart by
// the result.
TEST(ShapeTable, FixtureIdsAreEmptyAndMissingOnesToo) {
  const ShapeTable table = physicsData();
  EXPECT_EQ(table.getFixtureId("ball-1", 1), "");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(table.getFixtureId("main-shape-1", k), "") << k;
  // Nothing there: an unknown shape, fixture 0, one past the end.
  EXPECT_EQ(table.getFixtureId("no-such-shape", 1), "");
  EXPECT_EQ(table.getFixtureId("ball-1", 0), "");
  EXPECT_EQ(table.getFixtureId("ball-1", 2), "");
  EXPECT_EQ(table.getFixtureId("main-shape-1", -1), "");
}

}  // namespace
}  // namespace tiltwick::table::shapedefs
