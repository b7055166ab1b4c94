// The table's effects as a game triggers them: sparks in turn at every hit, the dust of a new
// best, the ball's trail, and nothing left running after the leave.
#include <gtest/gtest.h>

#include "tests/table/game_flow_fixture.h"

namespace tiltwick::table::test {
namespace {

class EffectsFlow : public GameFlowTest {
 protected:
  // Row 5, every other column, then row 2: hit in that order from below, and a ball bouncing
  // back down meets no block.
  static std::vector<int> cellsApart(int count) {
    std::vector<int> cells;
    for (int i = 0; i < count; ++i) {
      const int row = i < 6 ? 5 : 2;
      const int column = i < 6 ? 1 + 2 * i : 3 + 2 * (i - 6);
      cells.push_back(cellIndex(mainBlockGrid(), row, column));
    }
    return cells;
  }
  const engine::ParticleEffects& particles() { return f.engine().particles(); }
};

TEST_F(EffectsFlow, HitsBurstFromTheSixSparkEmittersInTurnAndEditLevelKeepsTheTurn) {
  const std::vector<int> cells = cellsApart(8);
  std::map<int, int> blocks;
  for (std::size_t i = 0; i < cells.size(); ++i) blocks[cells[i]] = 2 + static_cast<int>(i);
  startGame(blocks);
  const int expected[] = {1, 2, 3, 4, 5, 6, 1};
  auto it = cells.begin();
  for (int k : expected) {
    SCOPED_TRACE(k);
    PlacedBlock* block = scene().placedBlocks().findAt(*it);
    ASSERT_NE(block, nullptr);
    const engine::Point centre{block->x(), block->y()};
    const int r = block->r, g = block->g, b = block->b;
    EXPECT_GE(std::min({r, g, b}), 150);
    EXPECT_LE(std::max({r, g, b}), 155);
    const GridCell cell = cellOfIndex(mainBlockGrid(), *it);
    hitBlockAt(cell.row, cell.column);
    const std::string emitter = "SparkEmitter" + std::to_string(k);
    EXPECT_TRUE(emitterActive(emitter));
    const engine::ParticleEmitter* object = particles().emitterObject(emitter);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->x(), centre.x);
    EXPECT_FLOAT_EQ(object->y(), centre.y);
    const engine::ParticleParams* sparks = particles().particleType("Sparks" + std::to_string(k));
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->startColor.r, r);
    EXPECT_EQ(sparks->startColor.g, g);
    EXPECT_EQ(sparks->startColor.b, b);
    EXPECT_EQ(scene().effects().sparkEmitterIndex(), k == 6 ? 1 : k + 1);
    f.h.step(6);  // each burst lasts 100 ms
    ++it;
  }
  tapMenuButton();
  tapEditLevel();
  EXPECT_EQ(scene().effects().sparkEmitterIndex(), 2);
  tapCloseEditor();
  hitBlockAt(5, 1);
  EXPECT_TRUE(emitterActive("SparkEmitter2"));
  EXPECT_EQ(scene().effects().sparkEmitterIndex(), 3);
}

TEST_F(EffectsFlow, NewBestDustSitsOnTheStarsItLights) {
  struct Case {
    int ballsLostFirst;  // the result is one more
    std::vector<bool> dust;
    std::vector<float> stars;
  };
  const Case cases[] = {
      {0, {true, true, true, true}, kAllLit},
      {2, {true, true, false, false}, {1, 1, 0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballsLostFirst);
    startGame({{50, 4}}, 10, "5");
    for (const char* dust : {"E1", "E2", "E3", "E4"}) ASSERT_FALSE(emitterActive(dust)) << "at entry";
    for (int i = 0; i < c.ballsLostFirst; ++i) drainBall();
    hitBlockAt(5, 6);
    f.h.step(59);
    for (const char* dust : {"E1", "E2", "E3", "E4"}) EXPECT_FALSE(emitterActive(dust)) << "before the banner";
    f.h.step();
    std::vector<bool> running;
    for (const char* dust : {"E1", "E2", "E3", "E4"}) running.push_back(emitterActive(dust));
    EXPECT_EQ(running, c.dust);
    EXPECT_EQ(starAlphas(), c.stars);
    // The dust loops on until EDIT LEVEL stops it.
    f.h.step(150);
    EXPECT_TRUE(emitterActive("E1"));
    tapEditLevel();
    for (const char* dust : {"E1", "E2", "E3", "E4"}) EXPECT_FALSE(emitterActive(dust));
    // Left properly, so the next entry finds the facility empty.
    scene().removeObjects2("levels");
    f.h.step(20);
  }
}

TEST_F(EffectsFlow, TrailFollowsAFastBallAndTheTrailStopSensorStopsIt) {
  startGame({{50, 4}});
  ASSERT_FALSE(emitterActive("E5"));
  moveBall(300, 600, 1500);
  f.h.step();
  EXPECT_TRUE(emitterActive("E5"));
  const engine::ParticleEmitter* trail = particles().emitterObject("E5");
  ASSERT_NE(trail, nullptr);
  f.h.step();
  EXPECT_NEAR(trail->x(), f.ball().x, 1);
  EXPECT_NEAR(trail->y(), f.ball().y, 40);  // one frame behind at most

  // Down into the trail-stop sensor above the drain, slower than 800: the trail stops there.
  const engine::Rect& sensor = *scene().bodies().trailStopAboveDrain;
  moveBall(sensor.x(), sensor.y() - 22, -600);
  f.h.step();
  ASSERT_LT(f.ballSpeed(), 800);
  EXPECT_FALSE(emitterActive("E5"));
  EXPECT_FALSE(game().ballLost);  // short of the drain
  // Fast into it: stopped, and started again by the frame step that follows the contacts.
  moveBall(300, 600, 1500);
  f.h.step();
  moveBall(sensor.x(), sensor.y() - 50, -1500);
  f.h.step();
  ASSERT_GT(f.ballSpeed(), 800);
  EXPECT_TRUE(emitterActive("E5"));
}

TEST_F(EffectsFlow, LeaveStopsEveryEmitterAndTheNextEntryMakesThemAllAgain) {
  startGame({{50, 4}});
  hitBlockAt(5, 6);
  f.h.step(60);
  ASSERT_TRUE(emitterActive("E1"));
  moveBall(300, 600, 1500);
  f.h.step();
  ASSERT_TRUE(emitterActive("E5"));
  ASSERT_EQ(particles().emitterCount(), 11u);
  ASSERT_EQ(particles().particleTypeCount(), 8u);

  tapReplay();
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_EQ(particles().particleTypeCount(), 0u);
  EXPECT_EQ(particles().particleCount(), 0u);
  f.h.step(30);
  EXPECT_EQ(entries["load-level-1"], 1);
  EXPECT_EQ(particles().emitterCount(), 0u);

  f.enter("level1", 1);
  EXPECT_EQ(particles().emitterCount(), 11u);
  EXPECT_EQ(particles().particleTypeCount(), 8u);
  for (const char* name : {"SparkEmitter1", "SparkEmitter6", "E1", "E4", "E5"})
    EXPECT_FALSE(emitterActive(name)) << name;
  EXPECT_EQ(scene().effects().sparkEmitterIndex(), 1);
  hitBlockAt(5, 6);
  EXPECT_TRUE(emitterActive("SparkEmitter1"));
}

TEST_F(EffectsFlow, TableEnteredOverAnotherWithoutItsLeaveStillHasItsEffects) {
  // As a tool does when it enters a table over the one the start-up entered.
  writeLayout(1, {{50, 4}});
  f.enter("level1", 1);
  f.enter("level1", 30);
  EXPECT_EQ(particles().emitterCount(), 11u);
  EXPECT_EQ(particles().particleTypeCount(), 8u);
  hitBlockAt(5, 6);
  EXPECT_TRUE(emitterActive("SparkEmitter1"));
  EXPECT_GT(particles().particleCount("SparkEmitter1"), 0u);
  f.h.step(60);
  EXPECT_TRUE(emitterActive("E4"));
}

}  // namespace
}  // namespace tiltwick::table::test
