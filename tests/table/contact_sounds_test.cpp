// The ball's contact sounds as the stepping table plays them: the ball launched at a wall and at a
// block, and the sound picked by the speed it had as the contact began, before it bounced.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "table/block_layout.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

enum class Target { laneWall, block };

struct SoundCase {
  const char* scene;
  Target target;
  float speed;  // points per second, in the middle of its band
  std::optional<std::string> sound;
};

// The lane wall's face toward the playfield, and a row of the ball's flight clear of everything else.
constexpr float kLaneWallLeft = 521;
constexpr float kWallRowY = 560;
constexpr float kBallRadius = 19;

// Both tables' bands, each speed well inside one: the two softest bounds are 300 and 100 on the
// table and 200 and 20 on the large-block table.
const SoundCase kCases[] = {
    {"level1", Target::laneWall, 1500, "soundfx_hit_01.wav"},
    {"level1", Target::laneWall, 1000, "soundfx_hit_02.wav"},
    {"level1", Target::laneWall, 750, "soundfx_hit_03.wav"},
    {"level1", Target::laneWall, 450, "soundfx_hit_04.wav"},
    {"level1", Target::laneWall, 200, "soundfx_hit_05.wav"},
    {"level1", Target::laneWall, 60, std::nullopt},
    {"level1", Target::block, 1500, "soundfx_hit_01.wav"},
    {"level1", Target::block, 1000, "soundfx_hit_02.wav"},
    {"level1", Target::block, 750, "soundfx_hit_03.wav"},
    {"level1", Target::block, 450, "soundfx_hit_04.wav"},
    {"level1", Target::block, 200, "soundfx_hit_05.wav"},
    {"level1", Target::block, 60, std::nullopt},
    {"level1-big-blocks", Target::laneWall, 1500, "soundfx_hit_01.wav"},
    {"level1-big-blocks", Target::laneWall, 1000, "soundfx_hit_02.wav"},
    {"level1-big-blocks", Target::laneWall, 750, "soundfx_hit_03.wav"},
    {"level1-big-blocks", Target::laneWall, 250, "soundfx_hit_04.wav"},
    {"level1-big-blocks", Target::laneWall, 60, "soundfx_hit_05.wav"},
    {"level1-big-blocks", Target::laneWall, 10, std::nullopt},
    {"level1-big-blocks", Target::block, 1500, "soundfx_hit_01.wav"},
    {"level1-big-blocks", Target::block, 1000, "soundfx_hit_02.wav"},
    {"level1-big-blocks", Target::block, 750, "soundfx_hit_03.wav"},
    {"level1-big-blocks", Target::block, 250, "soundfx_hit_04.wav"},
    {"level1-big-blocks", Target::block, 60, "soundfx_hit_05.wav"},
    {"level1-big-blocks", Target::block, 10, std::nullopt},
};

bool isLargeTable(const SoundCase& c) { return std::string(c.scene) == "level1-big-blocks"; }

// One block in the middle of the playfield, far from the lane wall's row.
struct TargetBlock {
  const BlockGrid& grid;
  int row;
  int column;
};
TargetBlock targetBlockOf(const SoundCase& c) {
  return isLargeTable(c) ? TargetBlock{largeBlockGrid(), 6, 4} : TargetBlock{mainBlockGrid(), 10, 6};
}

struct Heard {
  std::optional<std::string> sound;  // the first contact sound
  float speedMet = -1;               // the ball's speed as its first contact began, as the world logged it
};

// The ball launched at the target from half a frame away, and what the table made of the contact.
Heard launchAtTarget(const SoundCase& c) {
  TableFixture f;
  const TargetBlock target = targetBlockOf(c);
  BlockLayout layout(target.grid);
  layout.setBlock(target.row, target.column, 12);
  EXPECT_TRUE(f.engine().documents().replace("level1blocks.txt", formatLayout(layout)));
  f.enter(c.scene, 30);

  // Within two sub-steps of the target, so that gravity changes the speed by a few points a second.
  const float gap = c.speed / 80;
  engine::physics::Body& ball = f.ballBody();
  if (c.target == Target::laneWall) {
    f.scene().bodies().ball->setPosition(kLaneWallLeft - kBallRadius - gap, kWallRowY);
    ball.setLinearVelocity(c.speed, 0);
  } else {
    const engine::Point centre = cellCentre(target.grid, target.row, target.column);
    f.scene().bodies().ball->setPosition(centre.x, centre.y + target.grid.cellSize / 2 + kBallRadius + gap);
    ball.setLinearVelocity(0, -c.speed);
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
  if (c.target == Target::block) {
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
  for (const SoundCase& c : kCases) {
    SCOPED_TRACE(std::string(c.scene) + (c.target == Target::laneWall ? " lane wall " : " block ") +
                 std::to_string(c.speed));
    const Heard heard = launchAtTarget(c);
    EXPECT_EQ(heard.sound, c.sound);
    // Met at the launch speed, gravity's few points aside: the bounce comes after.
    EXPECT_NEAR(heard.speedMet, c.speed, 12);
  }
}

}  // namespace
}  // namespace tiltwick::table::test
