// Long seeded random play on the real table, headless, watching the ball's centre: it must never
// enter a wall, the closed gate, a flipper or a block, never leave the table, and never lie still for long
// anywhere but on the plunger, on a held flipper or below the drain.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "table/block_layout.h"
#include "tests/table/polygon_geometry.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

namespace geo = test_geometry;

constexpr int kFramesPerSecond = 30;
constexpr float kStillSpeed = 5;  // points per second
constexpr int kLongestRestFrames = 5 * kFramesPerSecond;

geo::Poly placedRect(const engine::DisplayObject& object, float width, float height) {
  const geo::Poly local = geo::rect(-width / 2, -height / 2, width / 2, height / 2);
  return geo::placed(local, {object.x(), object.y()}, object.rotation());
}

// What the ball's centre must never be inside of, as the table stands this frame.
class Solids {
 public:
  explicit Solids(TableFixture& f) : f_(f), walls_(geo::tableSolidsOnScreen()) {
    const auto shapes = shapedefs::physicsData(1);
    for (const char* name : {"paddle-left", "paddle-right"}) {
      auto& outline = flipperOutlines_.emplace_back();
      for (const auto& r : shapes.get(name)) outline.push_back(geo::verticesOf(r));
    }
  }

  // The first solid the point is inside, or "".
  std::string containing(engine::Point p) const {
    const geo::Vec c{p.x, p.y};
    for (const geo::Poly& wall : walls_)
      if (geo::contains(wall, c)) return "a wall";
    TableScene& scene = f_.scene();
    if (!scene.laneGate().isOpen() && geo::contains(placedRect(scene.laneGate().flap(), 76, 10), c))
      return "the closed gate";
    Flipper* flippers[2] = {&scene.leftFlipper(), &scene.rightFlipper()};
    for (int i = 0; i < 2; ++i) {
      const engine::Image& paddle = flippers[i]->paddle();
      for (const geo::Poly& piece : flipperOutlines_[static_cast<std::size_t>(i)])
        if (geo::contains(geo::placed(piece, {paddle.x(), paddle.y()}, paddle.rotation()), c))
          return flippers[i]->side().bodyName;
    }
    for (const PlacedBlock* block : scene.placedBlocks().blocks())
      if (geo::contains(placedRect(*block, 39, 39), c)) return "a block";
    return "";
  }

 private:
  TableFixture& f_;
  std::vector<geo::Poly> walls_;
  std::vector<std::vector<geo::Poly>> flipperOutlines_;
};

std::string at(engine::Point p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

void writeRandomLayout(TableFixture& f) {
  engine::RandomSource& random = f.random();
  const BlockGrid& grid = mainBlockGrid();
  BlockLayout layout(grid);
  std::bernoulli_distribution placed(0.35);
  std::uniform_int_distribution<int> id(kFirstBlockId, kLastBlockId);
  for (int r = 1; r <= grid.rows; ++r)
    for (int c = 1; c <= grid.columns; ++c)
      if (isEditable(grid, r, c) && placed(random)) layout.setBlock(r, c, id(random));
  if (blockCount(layout) == 0) layout.setBlock(9, 6, kFirstBlockId);
  ASSERT_TRUE(f.engine().documents().replace("level1blocks.txt", formatLayout(layout)));
}

// Ten runs of 1,000 simulated seconds each, one run's seed each: random layouts, random flipper
// play, real games.
class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, TheBallNeverTunnelsLeavesTheTableOrRestsWhereItShouldNot) {
  TableFixture f(GetParam());
  engine::RandomSource& random = f.random();
  std::vector<std::string> faults;
  auto note = [&](const std::string& what) {
    if (faults.size() < 10) faults.push_back(what);
  };

  long framesLeft = 1000L * kFramesPerSecond;
  while (framesLeft > 0) {
    writeRandomLayout(f);
    f.enter("level1", 5);
    f.h.tap(30, 780);  // close the editor: play starts
    Solids solids(f);
    bool held[2] = {false, false};
    int stillFrames = 0;
    for (int frame = 0; frame < 120 * kFramesPerSecond && framesLeft > 0; ++frame, --framesLeft) {
      const engine::Point p = f.ball();
      const bool onPlunger = inShooterLane(p) && p.y > 640;
      if (onPlunger && f.ballSpeed() < kStillSpeed && std::uniform_int_distribution<int>(0, 20)(random) == 0) {
        f.launch(std::uniform_real_distribution<float>(0, 90)(random));
      } else {
        for (int side = 0; side < 2; ++side) {
          if (std::uniform_int_distribution<int>(0, 7)(random) != 0) continue;
          const float x = side == 0 ? 90 : 512;
          if (held[side]) f.h.up(30 + side, x, 919);
          else f.h.down(30 + side, x, 919);
          held[side] = !held[side];
        }
      }
      f.h.step();

      const engine::Point now = f.ball();
      const std::string where = "seed " + std::to_string(GetParam()) + " at " + at(now);
      if (const std::string inside = solids.containing(now); !inside.empty())
        note(where + ": inside " + inside);
      if (now.x < 0 || now.x > 600 || now.y < 0 || now.y > 1024) note(where + ": off the table");

      stillFrames = f.ballSpeed() < kStillSpeed ? stillFrames + 1 : 0;
      const bool belowDrain = now.y > 1005;
      const bool onAHeldFlipper = (held[0] && now.x < 300 && now.y > 780) || (held[1] && now.x > 300 && now.y > 780);
      if (stillFrames == kLongestRestFrames && !inShooterLane(now) && !belowDrain && !onAHeldFlipper)
        note(where + ": at rest for 5 s");
      if (f.scene().game().state().currentBall > 4 || f.scene().placedBlocks().count() == 0) break;  // game over
    }
    for (int side = 0; side < 2; ++side)
      if (held[side]) f.h.up(30 + side, side == 0 ? 90 : 512, 919);
    f.h.step();
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace tiltwick::table::test
