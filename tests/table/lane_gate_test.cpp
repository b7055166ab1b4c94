#include "table/lane_gate.h"

#include <gtest/gtest.h>

#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

class LaneGateTest : public ::testing::Test {
 protected:
  LaneGate& gate() { return f.scene().laneGate(); }
  void expectOpen(bool open) {
    EXPECT_EQ(gate().isOpen(), open);
    EXPECT_EQ(gate().body()->isSensor(), open);
    EXPECT_FLOAT_EQ(gate().flap().alpha(), open ? 0.5f : 1.0f);
  }
  // The ball lifted off the plunger and let fall back onto it.
  void dropBallOntoThePlunger() {
    f.scene().bodies().ball->setPosition(kBallStartX, kBallStartY);
    f.ballBody().setLinearVelocity(0, 0);
    f.h.step(20);
  }
  void writeLayoutWithABlock() {
    std::string layout = "2";
    for (int i = 1; i < 187; ++i) layout += ",0";
    ASSERT_TRUE(f.engine().documents().replace("level1blocks.txt", layout));
  }

  TableFixture f;
};

TEST_F(LaneGateTest, IsABarTurnedAcrossTheTopOfTheLane) {
  f.enter("level1", 1);
  EXPECT_FLOAT_EQ(gate().flap().x(), 555);
  EXPECT_FLOAT_EQ(gate().flap().y(), 328);
  EXPECT_FLOAT_EQ(gate().flap().rotation(), -45);
  EXPECT_FLOAT_EQ(gate().body()->angle(), -45);
  EXPECT_EQ(gate().body()->name(), "flap");
}

TEST_F(LaneGateTest, OpenAtEntryUnlessTheEmptyLayoutOpensTheEditor) {
  writeLayoutWithABlock();
  f.enter("level1", 1);
  expectOpen(true);
  TableFixture empty;
  empty.enter("level1", 1);
  EXPECT_FALSE(empty.scene().laneGate().isOpen());
  EXPECT_FALSE(empty.scene().laneGate().body()->isSensor());
}

TEST_F(LaneGateTest, TheBallLandingOnThePlungerOpensItOnlyWithTheEditorClosed) {
  f.enter("level1", 30);
  expectOpen(false);
  dropBallOntoThePlunger();  // editor shown: stays closed
  expectOpen(false);
  f.readyForPlay();
  f.scene().laneGate().close();
  f.scene().bodies().ball->setPosition(kBallStartX, kBallStartY);  // off the plunger: still closed
  f.h.step();
  expectOpen(false);
  dropBallOntoThePlunger();
  expectOpen(true);
}

TEST_F(LaneGateTest, TheBallThroughTheOpenGateClosesItBehindItWhateverTheEditorShows) {
  for (const bool editorShown : {false, true}) {
    SCOPED_TRACE(editorShown ? "editor shown" : "editor closed");
    TableFixture g;
    g.enter("level1", 30);
    g.readyForPlay();
    g.scene().editGridGroup().setVisible(editorShown);
    // Shot up the lane: open while the ball is still below the bar's centre line, closed once
    // it has left the bar.
    g.scene().bodies().ball->setPosition(kBallStartX, 450);
    g.ballBody().setLinearVelocity(0, -900);
    bool leftTheLane = false;
    for (int frame = 0; frame < 40 && !leftTheLane; ++frame) {
      g.h.step();
      leftTheLane = g.ball().x < 500;
      EXPECT_TRUE(!inShooterLane(g.ball()) || g.scene().laneGate().isOpen()) << "frame " << frame;
    }
    EXPECT_TRUE(leftTheLane);
    EXPECT_FALSE(g.scene().laneGate().isOpen());
  }
}

TEST_F(LaneGateTest, WhileEditingALaunchComesBackOffTheClosedGate) {
  f.enter();
  f.launch(90);
  float highest = 1e9;
  for (int i = 0; i < 150; ++i) {
    f.h.step();
    highest = std::min(highest, f.ball().y);
    EXPECT_GT(f.ball().x, 536) << "frame " << i;  // never out of the lane
  }
  EXPECT_LT(highest, 400);  // it did reach the top of the lane
  expectOpen(false);
  EXPECT_NEAR(f.ball().y, 661, 2);  // and lies on the plunger again
  EXPECT_LT(f.ballSpeed(), 5);
}

TEST_F(LaneGateTest, WithTheEditorClosedTheBallsNextLandingOpensIt) {
  f.enter();
  f.scene().editGridGroup().setVisible(false);
  f.scene().paletteGroup().setVisible(false);
  expectOpen(false);
  // Drawn down, the plunger drops from under the ball, which lands on it again.
  f.h.down(1, 561, 770);
  f.h.step();
  f.h.move(1, 561, 860);
  f.h.step(25);
  expectOpen(true);
  f.h.up(1, 561, 860);
  // Out through the gate, which closes behind the ball.
  bool leftTheLane = false;
  for (int i = 0; i < 90; ++i) {
    f.h.step();
    leftTheLane = leftTheLane || f.ball().x < 500;
  }
  EXPECT_TRUE(leftTheLane);
  expectOpen(false);
}

}  // namespace
}  // namespace tiltwick::table::test
