// The ball's contact sounds as the stepping table plays them: the ball launched at a wall and at a
// block, and the sound picked by the speed it had as the contact began, before it bounced.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "table/block_layout.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

enum class Target { laneWall, block };

// A speed (points per second) in the middle of a band and the sound the band plays.
struct Band {
  float speed;
  std::optional<std::string> sound;
};

// One table, with the block the ball is launched at: in the middle of the playfield, far from the
// lane wall's row.
struct TableCase {
  const char* scene;
  const BlockGrid& grid;
  GridCell block;
  std::vector<Band> bands;
};

// The lane wall's face toward the playfield, and a row of the ball's flight clear of everything else.
constexpr float kLaneWallLeft = 521;
constexpr float kWallRowY = 560;
constexpr float kBallRadius = 19;

// The two softest bounds are 300 and 100 on the table, 200 and 20 on the large-block table.
const TableCase kTables[] = {
    {"level1",
     mainBlockGrid(),
     {10, 6},
     {{1500, "soundfx_hit_01.wav"},
      {1000, "soundfx_hit_02.wav"},
      {750, "soundfx_hit_03.wav"},
      {450, "soundfx_hit_04.wav"},
      {200, "soundfx_hit_05.wav"},
      {60, std::nullopt}}},
    {"level1-big-blocks",
     largeBlockGrid(),
     {6, 4},
     {{1500, "soundfx_hit_01.wav"},
      {1000, "soundfx_hit_02.wav"},
      {750, "soundfx_hit_03.wav"},
      {250, "soundfx_hit_04.wav"},
      {60, "soundfx_hit_05.wav"},
      {10, std::nullopt}}},
};

struct Heard {
  std::optional<std::string> sound;  // the first contact sound
  float speedMet = -1;               // the ball's speed as its first contact began, as the world logged it
};

// The ball launched at the target from under half a frame away, and what the table made of the
// contact.
Heard launchAt(const TableCase& table, Target target, float speed) {
  TableFixture f;
  BlockLayout layout(table.grid);
  layout.setBlock(table.block.row, table.block.column, 12);
  EXPECT_TRUE(f.engine().documents().replace("level1blocks.txt", formatLayout(layout)));
  f.enter(table.scene, 30);

  // Within two sub-steps of the target, so that gravity changes the speed by a few points a second.
  const float gap = speed / 80;
  engine::physics::Body& ball = f.ballBody();
  if (target == Target::laneWall) {
    f.scene().bodies().ball->setPosition(kLaneWallLeft - kBallRadius - gap, kWallRowY);
    ball.setLinearVelocity(speed, 0);
  } else {
    const engine::Point centre = cellCentre(table.grid, table.block.row, table.block.column);
    f.scene().bodies().ball->setPosition(centre.x, centre.y + table.grid.cellSize / 2 + kBallRadius + gap);
    ball.setLinearVelocity(0, -speed);
  }
  ball.setAngularVelocity(0);
  f.h.audio().clearPlays();
  Heard heard;
  for (int frame = 0; frame < 2; ++frame) {
    f.h.step();
    for (const engine::physics::ContactLogEntry& e : f.engine().physics().lastContacts()) {
      if (heard.speedMet >= 0 || e.phase != engine::physics::ContactPhase::began) continue;
      if (e.bodyA.get() == &ball) heard.speedMet = std::hypot(e.velocityA.x, e.velocityA.y);
      if (e.bodyB.get() == &ball) heard.speedMet = std::hypot(e.velocityB.x, e.velocityB.y);
    }
  }
  if (target == Target::block) {
    EXPECT_EQ(f.scene().placedBlocks().count(), 0) << "the block was hit";
  }
  for (const auto& play : f.h.audio().plays()) {
    if (play.fileName.rfind("soundfx_hit_0", 0) == 0) {
      heard.sound = play.fileName;
      break;
    }
  }
  return heard;
}

TEST(ContactSounds, AreChosenByTheBallsSpeedAsItMeetsAWallOrABlockInEachTable) {
  for (const TableCase& table : kTables) {
    for (const Target target : {Target::laneWall, Target::block}) {
      for (const Band& band : table.bands) {
        SCOPED_TRACE(std::string(table.scene) + (target == Target::laneWall ? " lane wall " : " block ") +
                     std::to_string(band.speed));
        const Heard heard = launchAt(table, target, band.speed);
        EXPECT_EQ(heard.sound, band.sound);
        // Met at the launch speed, gravity's few points aside: the bounce comes after.
        EXPECT_NEAR(heard.speedMet, band.speed, 12);
      }
    }
  }
}

}  // namespace
}  // namespace tiltwick::table::test
