// The outlines against the table they are built for: shapes Box2D accepts, walls that leave
// room for every moving part, sensor and block, flippers that reach their stops, no ledges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "table/shapedefs.h"
#include "tests/table/polygon_geometry.h"

namespace tiltwick::table::shapedefs {
namespace {

using namespace test_geometry;

// Where the scene stands each outline: the picture's centre in content points and its turn.
constexpr Vec kTableCentre{300, 512};
constexpr Vec kLeftBumperCentre{123, 608};
// The pivots mirror each other about the table's middle, x 300: 186 and 414 each lie 114 points
// from it.
constexpr Vec kLeftPivot{186, 903};
constexpr Vec kRightPivot{414, 903};
// Degrees, clockwise on screen when positive. The left flipper reaches right from its pivot, so
// +35 droops its tip and -35 lifts it; the right one takes the opposite signs.
constexpr double kLeftRest = 35, kLeftRaised = -35, kRightRest = -35, kRightRaised = 35;
constexpr double kBallRadius = 19;

// The label goes into failure messages, such as "main-shape-1 #3", so a failed gap names the piece
// to look at; its number counts from 1.
struct Wall {
  std::string label;
  Poly outline;
};

// Every solid wall of the table in content points: the front art's and the left wall piece's.
std::vector<Wall> tableWalls(const ShapeTable& table) {
  // Outline vertices are relative to the picture's centre, so each is shifted by that centre and
  // not turned. Flippers, gate and post are left out: the walls are what other parts are measured
  // against.
  std::vector<Wall> walls;
  const auto add = [&](const char* name, Vec centre) {
    const Fixtures& fixtures = table.get(name);
    for (size_t i = 0; i < fixtures.size(); ++i)
      walls.push_back(
          {std::string(name) + " #" + std::to_string(i + 1), placed(verticesOf(fixtures[i]), centre)});
  };
  add("main-shape-1", kTableCentre);
  add("left-bumper", kLeftBumperCentre);
  return walls;
}

// Each fixture stays a polygon of its own, since the gap functions work only on convex ones and a
// whole outline need not be convex.
std::vector<Poly> outlinesAt(const Fixtures& fixtures, Vec at, double turnDeg) {
  std::vector<Poly> out;
  for (const FixtureRecord& r : fixtures) out.push_back(placed(verticesOf(r), at, turnDeg));
  return out;
}

// Returns the smallest gap, 0 on contact, and names the wall that gave it. On a tie the first wall
// keeps the name, because only a strictly smaller gap replaces it.
double gapToWalls(const std::vector<Wall>& walls, const Poly& region, std::string* nearest = nullptr) {
  double gap = 1e30;
  for (const Wall& w : walls) {
    const double g = gapBetween(w.outline, region);
    // Has to run before the minimum is updated: afterwards g could no longer be less than gap, and
    // no wall would be named.
    if (g < gap && nearest) *nearest = w.label;
    gap = std::min(gap, g);
  }
  return gap;
}

double circleGapToWalls(const std::vector<Wall>& walls, Vec centre, double radius) {
  double gap = 1e30;
  for (const Wall& w : walls) gap = std::min(gap, gapToCircle(w.outline, centre, radius));
  return gap;
}

// Takes half the side, so 19.5 gives a 39-point square and neighbouring grid squares share their
// edges.
Poly square(Vec centre, double half) {
  return rect(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
}

// The grid squares of both block editors (17 x 11 of 39 points; the large-block table's 11 x 7
// of 62), leaving out the corner cells the arch cuts off.
std::vector<std::pair<std::string, Poly>> gridSquares() {
  std::vector<std::pair<std::string, Poly>> squares;
  for (int r = 1; r <= 17; ++r)
    for (int c = 1; c <= 11; ++c) {
      // Row 1 keeps columns 4 to 8 and row 2 columns 2 to 10, which leaves 179 of the 187 cells.
      if ((r == 1 && (c < 4 || c > 8)) || (r == 2 && (c < 2 || c > 10))) continue;
      squares.push_back({"square r" + std::to_string(r) + " c" + std::to_string(c),
                         square({106.0 + 39 * (c - 1), 120.0 + 39 * (r - 1)}, 19.5)});
    }
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 7; ++c) {
      // Here row 1 keeps columns 3 to 5 and row 2 columns 2 to 6: 71 of 77 cells.
      if ((r == 1 && (c < 3 || c > 5)) || (r == 2 && (c < 2 || c > 6))) continue;
      squares.push_back({"large square r" + std::to_string(r) + " c" + std::to_string(c),
                         square({115.0 + 62 * (c - 1), 125.0 + 62 * (r - 1)}, 31)});
    }
  return squares;
}

TEST(TableOutlines, EveryPolygonIsConvexClockwiseWithWholeVerticesBox2DKeeps) {
  const ShapeTable table = physicsData();
  for (const auto& [name, fixtures] : table.data)
    for (size_t i = 0; i < fixtures.size(); ++i) {
      // Circles carry a radius and have no corners to check.
      if (fixtures[i].radius) continue;
      const std::string where = name + " #" + std::to_string(i + 1);
      const Poly p = verticesOf(fixtures[i]);
      // verticesOf reads the numbers in pairs and drops an odd last one, so a missing coordinate
      // would show up only here.
      EXPECT_EQ(fixtures[i].shape.size() % 2, 0u) << where;
      EXPECT_GE(p.size(), 3u) << where;
      // Eight is Box2D's default limit on the vertices of one polygon.
      EXPECT_LE(p.size(), 8u) << where;
      EXPECT_TRUE(isConvexClockwise(p)) << where;
      EXPECT_GT(twiceSignedArea(p), 6.0) << where;
      for (float c : fixtures[i].shape) EXPECT_EQ(c, std::round(c)) << where;
      // Between whole coordinates any two different points are at least 1 apart, so this catches
      // repeated vertices, also ones that are not neighbours. Box2D merges vertices that nearly
      // coincide, which would change the shape.
      for (size_t a = 0; a < p.size(); ++a)
        for (size_t b = a + 1; b < p.size(); ++b) EXPECT_GE(length(p[a] - p[b]), 1.0) << where;
    }
}

TEST(TableOutlines, EachOutlineStaysInsideItsPicture) {
  const struct {
    const char* name;
    double width, height;
  } pictures[] = {{"main-shape-1", 600, 1024}, {"left-bumper", 130, 570}, {"object-1", 20, 84},
                  {"ball-1", 44, 44},          {"pull", 46, 170},         {"paddle-left", 210, 40},
                  {"paddle-right", 210, 40},   {"object-6", 44, 44}};
  const ShapeTable table = physicsData();
  for (const auto& picture : pictures)
    for (const FixtureRecord& r : table.get(picture.name)) {
      if (r.radius) {
        EXPECT_LE(*r.radius, std::min(picture.width, picture.height) / 2) << picture.name;
      }
      for (const Vec& v : verticesOf(r)) {
        // Vertices are measured from the picture's centre, so the limit is half its size: 300
        // either way for the 600-wide table.
        EXPECT_LE(std::abs(v.x), picture.width / 2) << picture.name;
        EXPECT_LE(std::abs(v.y), picture.height / 2) << picture.name;
      }
    }
}

TEST(TableOutlines, WallsLeaveRoomForTheBallThePlungerTheGateTheSensorsAndTheBlocks) {
  const std::vector<Wall> walls = tableWalls(physicsData());
  // The areas the moving parts and sensors occupy, in content points. The plunger's picture is 46
  // x 170 around (561, 765), hence 538 to 584 across and 680 to 850 down; pulled fully it stands
  // 90 lower.
  std::vector<std::pair<std::string, Poly>> keepClear = {
      {"plunger at rest", rect(538, 680, 584, 850)},
      {"plunger pulled down", rect(538, 770, 584, 940)},
      {"plunger reset sensor", rect(550, 676, 553, 679)},
      // The gate's ends rest on the lane wall and against the arch; the bar between them is free.
      {"lane gate", placed(rect(-30, -5, 30, 5), {555, 328}, -45)},
      {"drain sensor", rect(200, 1005, 390, 1010)},
      {"trail-stop sensor above the drain", rect(200, 980, 390, 985)},
      {"trail-stop sensor in the left lane", rect(20, 800, 70, 805)},
      {"left flipper stop sensor", rect(255, 852, 257, 854)},
      {"right flipper stop sensor", rect(343, 852, 345, 854)},
  };
  for (auto& s : gridSquares()) keepClear.push_back(s);
  for (const auto& [what, region] : keepClear) {
    std::string nearest;
    // A strict half point, not mere absence of overlap, so a region that just touches a wall fails
    // too.
    EXPECT_GT(gapToWalls(walls, region, &nearest), 0.5) << what << " meets " << nearest;
  }
  EXPECT_GT(circleGapToWalls(walls, {559, 600}, kBallRadius), 0.5) << "the ball's start";
}

TEST(TableOutlines, FlippersSwingClearOfTheWalls) {
  const ShapeTable table = physicsData();
  const std::vector<Wall> walls = tableWalls(table);
  const struct {
    const char* name;
    Vec pivot;
    double rest, raised;
  } flippers[] = {{"paddle-left", kLeftPivot, kLeftRest, kLeftRaised},
                  {"paddle-right", kRightPivot, kRightRest, kRightRaised}};
  for (const auto& f : flippers)
    for (int step = 0; step <= 140; ++step) {
      // The 70 degrees of swing are walked in half-degree steps, both ends included. For the left
      // flipper step 0 is 35, step 70 is 0 and step 140 is -35.
      const double turn = f.rest + (f.raised - f.rest) * step / 140;
      for (const Poly& part : outlinesAt(table.get(f.name), f.pivot, turn)) {
        std::string nearest;
        EXPECT_GE(gapToWalls(walls, part, &nearest), 3.0) << f.name << " at " << turn << " meets " << nearest;
      }
    }
}

// The flipper or plunger counts as touching as soon as one of its parts does, so the smallest gap
// over the parts decides.
double gapToRect(const std::vector<Poly>& parts, const Poly& r) {
  double gap = 1e30;
  for (const Poly& p : parts) gap = std::min(gap, gapBetween(p, r));
  return gap;
}

TEST(TableOutlines, RaisedFlippersReachTheirStopSensorsAndRestingOnesDoNot) {
  const ShapeTable table = physicsData();
  const struct {
    const char* name;
    Vec pivot;
    double rest, raised;
    Poly sensor;
  } flippers[] = {{"paddle-left", kLeftPivot, kLeftRest, kLeftRaised, rect(255, 852, 257, 854)},
                  {"paddle-right", kRightPivot, kRightRest, kRightRaised, rect(343, 852, 345, 854)}};
  for (const auto& f : flippers) {
    // Two degrees back towards rest, whichever way the flipper turns: -33 for the left, 33 for the
    // right. The sensor must already be met there, so the stop does not hang on the last fraction
    // of the swing.
    const double nearlyRaised = f.raised + (f.rest > f.raised ? 2 : -2);
    // Comparing with exactly 0 works because gapBetween returns a literal 0 on contact or overlap.
    EXPECT_EQ(gapToRect(outlinesAt(table.get(f.name), f.pivot, f.raised), f.sensor), 0) << f.name;
    EXPECT_EQ(gapToRect(outlinesAt(table.get(f.name), f.pivot, nearlyRaised), f.sensor), 0)
        << f.name << " two degrees short of raised";
    EXPECT_GT(gapToRect(outlinesAt(table.get(f.name), f.pivot, f.rest), f.sensor), 20)
        << f.name << " at rest";
  }
}

TEST(TableOutlines, FlipperTipsReachAHundredPointsAndLeaveTheDrainOpen) {
  const ShapeTable table = physicsData();
  const std::vector<Poly> left = outlinesAt(table.get("paddle-left"), kLeftPivot, kLeftRest);
  const std::vector<Poly> right = outlinesAt(table.get("paddle-right"), kRightPivot, kRightRest);
  // Reach is the distance from the pivot to the farthest vertex, which the turn does not change;
  // the gap between the flippers does depend on it, so both are taken at rest.
  double reachLeft = 0, reachRight = 0, gap = 1e30;
  for (const Poly& p : left)
    for (const Vec& v : p) reachLeft = std::max(reachLeft, length(v - kLeftPivot));
  for (const Poly& p : right)
    for (const Vec& v : p) reachRight = std::max(reachRight, length(v - kRightPivot));
  for (const Poly& a : left)
    for (const Poly& b : right) gap = std::min(gap, gapBetween(a, b));
  EXPECT_NEAR(reachLeft, 100, 3);
  EXPECT_NEAR(reachRight, 100, 3);
  // The ball is 38 points across, so the opening has to exceed 48.
  EXPECT_GT(gap, 2 * kBallRadius + 10) << "a ball between the resting flippers has to drain";
}

TEST(TableOutlines, ThePlungerMeetsItsResetSensorAsSoonAsItRises) {
  const ShapeTable table = physicsData();
  // At rest the plunger's top is at y 680, one point below the sensor's lower edge at 679. Raised
  // 1.5 points, the top is at 678.5 and overlaps it. Moving either by a point or so breaks one of
  // the two checks.
  const std::vector<Poly> plunger = outlinesAt(table.get("pull"), {561, 765}, 0);
  const Poly sensor = rect(550, 676, 553, 679);
  EXPECT_GT(gapToRect(plunger, sensor), 0) << "at rest";
  EXPECT_EQ(gapToRect(outlinesAt(table.get("pull"), {561, 763.5}, 0), sensor), 0) << "1.5 points up";
  double top = 1e30;
  // With y down, the top is the smallest y. No turn and whole vertices keep the sum exact, so it
  // can be compared for equality.
  for (const Poly& p : plunger)
    for (const Vec& v : p) top = std::min(top, v.y);
  EXPECT_EQ(top, 680) << "the ball starting at (559, 600) lands on it";
}

TEST(TableOutlines, TheBallCanRiseOutOfTheShooterLaneAndFallDownTheLeftLane) {
  const std::vector<Wall> walls = tableWalls(physicsData());
  // Starts at 661, where a ball of radius 19 lies on the plunger's top at 680, and climbs a point
  // at a time. The gate is not among the walls, so this is the lane with nothing across it.
  for (double y = 661; y >= 320; y -= 1)
    EXPECT_GT(circleGapToWalls(walls, {559, y}, kBallRadius), 0) << "lane, y " << y;
  // Past the top of the lane wall, a ball can cross over it onto the playfield.
  EXPECT_GT(circleGapToWalls(walls, {528, 325}, kBallRadius), 0);
  // At x 34 the ball covers 15 to 53; the run ends at 805, the lower edge of the trail-stop sensor
  // in this lane.
  for (double y = 400; y <= 805; y += 1)
    EXPECT_GT(circleGapToWalls(walls, {34, y}, kBallRadius), 0) << "left lane, y " << y;
}

TEST(TableOutlines, TheDecorationsStandOutOfTheArchIntoThePlayfield) {
  const ShapeTable table = physicsData();
  const std::vector<Wall> walls = tableWalls(table);
  // The post turned 30 degrees counter-clockwise about (175, 100): its lower half is free.
  EXPECT_GT(gapToWalls(walls, placed(rect(-10, 5, 10, 42), {175, 100}, -30)), 1);
  // The first fixture of object-6 has to be a circle, because its radius is read here.
  EXPECT_GT(circleGapToWalls(walls, {183, 131}, *table.get("object-6")[0].radius), 1);
}

// An exposed edge whose outside faces up is a floor: apart from the drain, under the plunger and
// the lane wall's top (which the gate covers), each slopes enough that a ball rolls off.
TEST(TableOutlines, EveryFloorTheBallCanReachSlopesAtLeastTenDegrees) {
  const std::vector<Wall> walls = tableWalls(physicsData());
  const auto insideAWall = [&](Vec q) {
    return std::any_of(walls.begin(), walls.end(), [&](const Wall& w) { return contains(w.outline, q); });
  };
  // Judged by the edge's midpoint, in the order drain, under the plunger, lane wall's top. Moving
  // one of these parts means moving its limits here as well.
  const auto exempt = [](Vec m) {
    return (m.y >= 1011 && m.x >= 199 && m.x <= 391) || (m.y >= 940 && m.x >= 536) ||
           (m.y <= 352 && m.x >= 521 && m.x <= 536);
  };
  int floors = 0;
  for (const Wall& w : walls)
    for (size_t i = 0; i < w.outline.size(); ++i) {
      const Vec a = w.outline[i], b = w.outline[(i + 1) % w.outline.size()];
      const Vec along = b - a;
      // The outlines run clockwise on screen, so the outside is to the left of travel: a top edge
      // going right, (1, 0), gives (0, -1), which is up.
      const Vec outward = (1 / length(along)) * Vec{along.y, -along.x};
      // Skips vertical edges and those facing down; the small margin keeps rounding from turning a
      // vertical edge into a floor.
      if (outward.y >= -1e-9) continue;
      bool exposed = false;
      for (double t : {0.25, 0.5, 0.75}) {
        // Probes half a point outside the edge at three places. One free probe is enough, so a
        // partly covered edge still counts, while a seam between adjoining pieces or the table's
        // outer border does not.
        const Vec q = a + t * along + 0.5 * outward;
        if (q.x > 0 && q.x < 600 && q.y > 0 && q.y < 1024 && !insideAWall(q)) exposed = true;
      }
      if (!exposed || exempt(a + 0.5 * along)) continue;
      ++floors;
      // Absolute values give an angle from 0 to 90 whichever way the edge falls: a drop of 18 over
      // 100 is 10.2 degrees and passes, 17 over 100 is 9.6 and fails.
      const double slope = std::atan2(std::abs(along.y), std::abs(along.x)) * 180 / std::numbers::pi;
      EXPECT_GE(slope, 10) << w.label << " edge " << i + 1 << " from (" << a.x << ", " << a.y << ")";
    }
  // Without this the test would pass with nothing checked, for instance if the winding flipped and
  // every normal pointed inward.
  EXPECT_GT(floors, 0) << "the check found no floor at all";
}

}  // namespace
}  // namespace tiltwick::table::shapedefs
