#include "table/plunger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "table/table_tuning.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

using engine::physics::BodyType;

class PlungerTest : public ::testing::Test {
 protected:
  void SetUp() override { f.enter(); }
  Plunger& plunger() { return f.scene().plunger(); }
  engine::physics::Body& body() { return *plunger().body(); }
  float springTop() { return spring().y() - 80 - spring().contentSize().height / 2; }
  float springBottom() { return spring().y() - 80 + spring().contentSize().height / 2; }
  engine::Image& spring() { return plunger().spring(); }
  void startGame() { f.scene().state().blocksPlaced = 3; }

  TableFixture f;
};

TEST_F(PlungerTest, RestsStaticWithTheSpringUnderIt) {
  EXPECT_EQ(body().type(), BodyType::staticBody);
  EXPECT_FLOAT_EQ(plunger().pull().y(), 765);
  EXPECT_FLOAT_EQ(springTop(), 693);
  EXPECT_FLOAT_EQ(springBottom(), 853);
  // The ball has fallen from its start onto the plunger and lies there, awake.
  EXPECT_NEAR(f.ball().y, 680 - 19, 1.0f);
  EXPECT_TRUE(f.ballBody().isAwake());
}

TEST_F(PlungerTest, ReleaseForceGrowsWithThePull) {
  struct Case {
    float dragTo;  // where the finger ends, 5 points below the grab point at 770
    float plungerY;
    float force;
    float springTop;
  };
  const Case cases[] = {
      {770, 765, 3900, 693},     // a tap at rest
      {800, 795, 7800, 723},
      {1000, 855, 15600, 783},   // far below: held at the bottom
      {600, 765, 3900, 693},     // pushed up past rest: held at rest
      {769.5f, 764.5f, 3835, 692.5f},  // between 764 and 765 the y stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dragTo);
    TableFixture g;
    g.enter();
    Plunger& p = g.scene().plunger();
    g.h.down(4, 561, 770);
    g.h.step();
    EXPECT_EQ(p.body()->type(), BodyType::kinematicBody);
    g.h.move(4, 561, c.dragTo);
    g.h.step();
    EXPECT_FLOAT_EQ(p.pull().y(), c.plungerY);
    EXPECT_FLOAT_EQ(p.spring().y() - 80 - p.spring().contentSize().height / 2, c.springTop);
    EXPECT_FLOAT_EQ(p.spring().y() - 80 + p.spring().contentSize().height / 2, kSpringBottomY);
    g.h.audio().clearPlays();
    g.h.up(4, 561, c.dragTo);
    g.h.step();
    EXPECT_FLOAT_EQ(p.lastStatedForce(), c.force);
    EXPECT_FLOAT_EQ(p.lastAppliedForce(), c.force * tuning::kLaunchForceScale);
    EXPECT_FLOAT_EQ(p.spring().contentSize().height, 160);
    EXPECT_FLOAT_EQ(p.spring().y(), kSpringBottomY);
    // The boing once; the ball thrown off the plunger may add its contact sounds.
    ASSERT_FALSE(g.h.audio().plays().empty());
    EXPECT_EQ(g.h.audio().plays()[0].fileName, "soundfx_boing-2.wav");
    for (std::size_t i = 1; i < g.h.audio().plays().size(); ++i)
      EXPECT_EQ(g.h.audio().plays()[i].fileName.rfind("soundfx_hit_0", 0), 0u) << g.h.audio().plays()[i].fileName;
  }
}

TEST_F(PlungerTest, TapAtRestLaunchesAndTheResetPutsItBackNextFrame) {
  f.launch(0);
  f.h.step();
  // The launch frame carried it up into the reset sensor; it is put back one frame later.
  EXPECT_EQ(body().type(), BodyType::dynamicBody);
  EXPECT_LT(plunger().pull().y(), kPlungerRestY);
  f.h.step();
  EXPECT_EQ(body().type(), BodyType::staticBody);
  EXPECT_FLOAT_EQ(plunger().pull().y(), kPlungerRestY);
  EXPECT_FLOAT_EQ(plunger().pull().x(), kPlungerX);
  EXPECT_FLOAT_EQ(plunger().pull().rotation(), 0);
  EXPECT_LT(f.ballBody().linearVelocity().y, -300);
}

TEST_F(PlungerTest, TouchThatLeavesThePlungerKeepsDrivingIt) {
  f.h.down(1, 561, 770);
  f.h.step();
  f.h.move(1, 300, 830);  // far off to the left, over the playfield
  f.h.step();
  EXPECT_FLOAT_EQ(plunger().pull().y(), 825);
  f.h.up(1, 300, 830);
  f.h.step();
  EXPECT_FLOAT_EQ(plunger().lastStatedForce(), 130 * (825 - 735));
  EXPECT_FALSE(plunger().hasFocus());
}

TEST_F(PlungerTest, TouchThatSlidesOnChangesNothingButTheHiding) {
  startGame();
  f.scene().menuOverlay().setVisible(true);
  // Begun on the overlay's panel left of its buttons and of the editor's grid.
  f.h.down(1, 40, 700);
  f.h.step();
  f.h.move(1, 561, 780);
  f.h.step();
  f.h.up(1, 561, 800);
  f.h.step();
  EXPECT_FLOAT_EQ(plunger().pull().y(), 765);
  EXPECT_EQ(body().type(), BodyType::staticBody);
  EXPECT_EQ(plunger().lastStatedForce(), 0);
  EXPECT_FALSE(f.scene().menuOverlay().isVisible());
}

TEST_F(PlungerTest, TouchDuringAGameClosesTheEditorAndTheOverlay) {
  startGame();
  f.scene().menuOverlay().setVisible(true);
  ASSERT_TRUE(f.scene().isEditorOpen());
  f.h.down(1, 561, 770);
  f.h.step();
  EXPECT_FALSE(f.scene().isEditorOpen());
  EXPECT_FALSE(f.scene().paletteGroup().isVisible());
  EXPECT_FALSE(f.scene().menuOverlay().isVisible());
  EXPECT_FALSE(f.scene().laneGate().isOpen());  // closing the editor leaves the gate alone
}

TEST_F(PlungerTest, TouchWithNoGameLeavesEditorAndOverlayButStillLaunches) {
  f.scene().menuOverlay().setVisible(true);
  f.launch(40);
  f.h.step();
  EXPECT_TRUE(f.scene().isEditorOpen());
  EXPECT_TRUE(f.scene().menuOverlay().isVisible());
  EXPECT_FLOAT_EQ(plunger().lastStatedForce(), 130 * (805 - 735));
}

TEST_F(PlungerTest, TouchCatchesARisingPlungerAndATapThereLaunchesFromRest) {
  f.launch(90);
  for (int i = 0; i < 5 && plunger().pull().y() >= 764; ++i) f.h.step();
  ASSERT_EQ(body().type(), BodyType::dynamicBody);
  const float caughtAt = plunger().pull().y();
  ASSERT_LT(caughtAt, 764);
  // A touch on the plunger where it now is, in the same frame as the reset would come.
  f.h.down(2, 561, caughtAt);
  f.h.step();
  // The pending reset still comes and puts it at rest; the tap's release then launches from there.
  f.h.up(2, 561, caughtAt);
  f.h.step();
  EXPECT_FLOAT_EQ(plunger().lastStatedForce(), 3900);
}

// Touches come from outside; one that is not a number must not leave the plunger drawn out of
// place or the ball unlaunchable for the rest of the visit.
TEST_F(PlungerTest, ATouchThatIsNotANumberLeavesThePlungerInItsTravel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    float downY, moveY, upY;
  } cases[] = {
      {"NaN drag", 770, nan, nan},
      {"NaN grab", nan, 800, 800},
      {"infinite drag", 770, inf, inf},
      {"minus infinite drag", 770, -inf, -inf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture g;
    g.enter();
    Plunger& p = g.scene().plunger();
    const auto touch = [&](engine::TouchPhase phase, float y) {
      engine::TouchEvent event{7, phase, 561, y, 561, c.downY, &p.pull(), &g.engine().stage()};
      p.onPullTouch(event);
      EXPECT_GE(p.pull().y(), kPlungerRestY);
      EXPECT_LE(p.pull().y(), kPlungerLowestY);
    };
    touch(engine::TouchPhase::began, c.downY);
    touch(engine::TouchPhase::moved, c.moveY);
    touch(engine::TouchPhase::ended, c.upY);
    EXPECT_TRUE(std::isfinite(p.lastAppliedForce()));
    EXPECT_TRUE(std::isfinite(p.spring().y()));
    EXPECT_TRUE(std::isfinite(p.spring().contentSize().height));
    g.h.step(30);
    EXPECT_EQ(p.body()->type(), BodyType::staticBody);
    EXPECT_FLOAT_EQ(p.pull().y(), kPlungerRestY);
    // The next ordinary pull launches as ever.
    g.launch(40);
    g.h.step();
    EXPECT_FLOAT_EQ(p.lastStatedForce(), 130 * (805 - 735));
    EXPECT_EQ(p.body()->type(), BodyType::dynamicBody);
  }
}

}  // namespace
}  // namespace tiltwick::table::test
