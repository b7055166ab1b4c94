// The outlines and materials of every shape of the table, in the order of the shape list.
#include "table/shapedefs_data.h"

namespace tiltwick::table::shapedefs::data {
namespace {

constexpr Material kWall{2.0f, 0.3f, 0.2f};
// The left wall piece and the posts give the ball a little more kick than the plain walls.
constexpr Material kLivelyWall{2.0f, 0.3f, 0.4f};
constexpr Material kBall{0.7f, 0.3f, 0.2f};
// The plunger should take the ball without throwing it back on its own.
constexpr Material kPlunger{2.0f, 0.3f, 0.0f};
constexpr Material kFlipper{2.0f, 0.3f, 0.2f};

// The left wall piece ("left-bumper.png", 130 x 570 centred at (123, 608)), in content points:
// a wall between the left lane and the playfield with a pointed top, and a short arm at its foot
// that slopes toward the left flipper. It stays left of x 84 beside the block grids.
constexpr Polygon kLeftBumper[] = {
    {{58, 342}, {64, 330}, {70, 323}, {76, 330}, {82, 342}, {82, 779}, {58, 782}},
    {{58, 782}, {82, 779}, {122, 806}, {120, 811}, {116, 813}},
};

// The decoration post (20 x 84), a bar with cut corners.
constexpr Polygon kPost[] = {
    {{-10, -36}, {-5, -42}, {5, -42}, {10, -36}, {10, 36}, {5, 42}, {-5, 42}, {-10, 36}},
};

// The plunger (46 x 170): its flat top is the shooter lane's floor for the ball.
constexpr Polygon kPlungerOutline[] = {
    {{-23, -85}, {23, -85}, {23, 85}, {-23, 85}},
};

// The flippers (210 x 40), around the pivot at the picture's centre, drawn on the half toward
// the table's middle: 20 points thick at the pivot, tapering to 10, both ends rounded. The tip
// lies 100 points out; raised, the flipper covers its stop sensor 86 points from the pivot.
constexpr Polygon kLeftFlipper[] = {
    {{-10, 0}, {-7, -7}, {0, -10}, {95, -5}, {95, 5}, {0, 10}, {-7, 7}},
    {{95, -5}, {99, -3}, {100, 0}, {99, 3}, {95, 5}},
};
constexpr Polygon kRightFlipper[] = {
    {{7, 7}, {0, 10}, {-95, 5}, {-95, -5}, {0, -10}, {7, -7}, {10, 0}},
    {{-95, 5}, {-99, 3}, {-100, 0}, {-99, -3}, {-95, -5}},
};

}  // namespace

std::vector<PartOutline> partOutlines() {
  return {
      {"main-shape-1", {300, 512}, kWall, tableWalls()},
      {"left-bumper", {123, 608}, kLivelyWall, kLeftBumper},
      {"object-1", {0, 0}, kLivelyWall, kPost},
      {"ball-1", {0, 0}, kBall, {}, 19},
      {"pull", {0, 0}, kPlunger, kPlungerOutline},
      {"paddle-left", {0, 0}, kFlipper, kLeftFlipper},
      {"paddle-right", {0, 0}, kFlipper, kRightFlipper},
      // The large-block table's decoration (44 x 44): a round post.
      {"object-6", {0, 0}, kLivelyWall, {}, 20},
  };
}

}  // namespace tiltwick::table::shapedefs::data
