// How the real table plays, stepped headless: launches, flips, and long seeded sweeps that
// watch the ball for passing through anything solid or coming to rest where it should not.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "table/table_tuning.h"
#include "tests/table/polygon_geometry.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

namespace geo = test_geometry;
constexpr float kBallRadius = 19;

// The block grid the flippers must reach: x 86.5–515.5, y 100.5–763.5.
bool inBlockGrid(engine::Point p) { return p.x > 86.5f && p.x < 515.5f && p.y > 100.5f && p.y < 763.5f; }

// Watches the ball frame by frame and notes everything it must never do.
class BallWatch {
 public:
  explicit BallWatch(TableFixture& f) : f_(f), walls_(geo::tableSolidsOnScreen()) { restart(); }

  // After the ball was put somewhere by hand.
  void restart() {
    previous_ = f_.ball();
    previousGateOpen_ = f_.scene().laneGate().isOpen();
    frames_ = 0;
  }

  // Call after each frame.
  void sample(const std::string& where) {
    const engine::Point p = f_.ball();
    const geo::Vec c{p.x, p.y};
    auto fail = [&](const std::string& what) {
      if (violations_.size() < 10) violations_.push_back(where + ": " + what + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") from (" + std::to_string(previous_.x) + ", " + std::to_string(previous_.y) + ")");
    };
    if (p.x < 0 || p.x > 600 || p.y < 0 || p.y > 1024) fail("off the table");
    for (const geo::Poly& wall : walls_)
      if (geo::gapToCircle(wall, c, kBallRadius - 5) <= 0) fail("inside a wall");
    const bool wasInLane = inShooterLane(previous_), isInLane = inShooterLane(p);
    if (!wasInLane && isInLane && !previousGateOpen_) fail("back into the lane past the closed gate");
    // Through the lane wall or the left wall piece, well below their tops.
    auto side = [](engine::Point q, float left, float right) { return q.x < left ? -1 : (q.x > right ? 1 : 0); };
    if (p.y > 420 && previous_.y > 420 && p.y < 770 && previous_.y < 770 &&
        side(p, 521, 536) * side(previous_, 521, 536) < 0)
      fail("through the lane wall");
    if (p.y > 380 && previous_.y > 380 && p.y < 760 && previous_.y < 760 && side(p, 58, 82) * side(previous_, 58, 82) < 0)
      fail("through the left wall piece");
    for (Flipper* flipper : {&f_.scene().leftFlipper(), &f_.scene().rightFlipper()}) {
      const float nowSide = flipperSide(*flipper, p), thenSide = flipperSide(*flipper, previous_, true);
      if (thenSide < 0 && nowSide > 0) fail(std::string("through ") + flipper->side().bodyName);
    }
    rememberFlipperPoses();
    previous_ = p;
    previousGateOpen_ = f_.scene().laneGate().isOpen();
    ++frames_;
  }

  const std::vector<std::string>& violations() const { return violations_; }

  // A ball there would touch no wall, the flippers and the plunger aside.
  bool isClearOfWalls(engine::Point p) const {
    for (const geo::Poly& wall : walls_)
      if (geo::gapToCircle(wall, {p.x, p.y}, kBallRadius) <= 1) return false;
    return p.x > kBallRadius && p.x < 600 - kBallRadius && !inShooterLane(p);
  }

 private:
  // Which side of the flipper's centre line the ball is on, −1 above, +1 below, 0 when not
  // beside its length; `before` uses the pose it had at the previous sample.
  float flipperSide(Flipper& flipper, engine::Point p, bool before = false) {
    const std::size_t i = &flipper == &f_.scene().leftFlipper() ? 0 : 1;
    if (before && frames_ == 0) return 0;
    const float rotation = before ? previousRotation_[i] : flipper.paddle().rotation();
    const double t = rotation * std::numbers::pi / 180;
    const double dirX = std::cos(t) * (i == 0 ? 1 : -1), dirY = std::sin(t) * (i == 0 ? 1 : -1);
    const double dx = p.x - flipper.side().x, dy = p.y - kFlipperY;
    const double along = dx * dirX + dy * dirY;
    const double across = (i == 0) ? (-dx * dirY + dy * dirX) : (dx * dirY - dy * dirX);
    if (along < 8 || along > 92 || std::abs(across) > 60) return 0;
    return across < 0 ? -1 : 1;
  }
  void rememberFlipperPoses() {
    previousRotation_[0] = f_.scene().leftFlipper().paddle().rotation();
    previousRotation_[1] = f_.scene().rightFlipper().paddle().rotation();
  }

  TableFixture& f_;
  std::vector<geo::Poly> walls_;
  engine::Point previous_;
  bool previousGateOpen_ = false;
  float previousRotation_[2] = {0, 0};
  long frames_ = 0;
  std::vector<std::string> violations_;
};

// Puts the ball back at its start in the lane at rest, as a new ball is put back.
void newBall(TableFixture& f) {
  f.scene().bodies().ball->setPosition(559, 600);
  f.ballBody().setLinearVelocity(0, 0);
  f.ballBody().setAngularVelocity(0);
  f.scene().laneGate().open();
  f.h.step(30);
}

class TableFeel : public ::testing::Test {
 protected:
  void SetUp() override {
    f.enter();
    f.readyForPlay();
  }
  TableFixture f;
};

TEST_F(TableFeel, TheWeakestLaunchLeavesTheLaneThroughTheGate) {
  f.launch(0);
  bool onPlayfield = false;
  for (int i = 0; i < 90 && !onPlayfield; ++i) {
    f.h.step();
    onPlayfield = f.ball().x < 500 && f.ball().y > 250;
  }
  EXPECT_TRUE(onPlayfield) << "the ball ended at (" << f.ball().x << ", " << f.ball().y << ")";
  EXPECT_FALSE(f.scene().laneGate().isOpen());  // closed behind it
}

TEST_F(TableFeel, AFullPullSendsTheBallRoundTheTop) {
  f.launch(90);
  float highest = 1e9, leftmostNearTheTop = 1e9;
  for (int i = 0; i < 60; ++i) {
    f.h.step();
    highest = std::min(highest, f.ball().y);
    if (f.ball().y < 200) leftmostNearTheTop = std::min(leftmostNearTheTop, f.ball().x);
  }
  EXPECT_LT(highest, 120);
  EXPECT_LT(leftmostNearTheTop, 250);  // over the top of the arch and on down its left side
}

TEST_F(TableFeel, ADrivenFlipperKeepsItsSpeedThroughTheBallAndThrowsItIntoTheGrid) {
  for (float along : {30.0f, 50.0f, 70.0f, 90.0f}) {
    SCOPED_TRACE(along);
    TableFixture g;
    g.enter();
    g.readyForPlay();
    // The ball lies on the resting left flipper, `along` points out from the pivot.
    const double t = 35 * std::numbers::pi / 180, lift = 10 - 5 * along / 95 + kBallRadius + 0.5;
    g.scene().bodies().ball->setPosition(static_cast<float>(186 + along * std::cos(t) + lift * std::sin(t)),
                                         static_cast<float>(903 + along * std::sin(t) - lift * std::cos(t)));
    g.ballBody().setLinearVelocity(0, 0);
    g.h.down(1, 90, 919);
    g.h.step();
    // Contact came in this frame; the flipper still turns at the motor's full speed.
    EXPECT_NEAR(g.scene().leftFlipper().body()->angularVelocity(), -tuning::kFlipperMotorSpeed, 10);
    bool reachedGrid = false;
    for (int i = 0; i < 45 && !reachedGrid; ++i) {
      g.h.step();
      reachedGrid = inBlockGrid(g.ball()) && g.ball().y < 600;
    }
    EXPECT_TRUE(reachedGrid);
  }
}

TEST_F(TableFeel, LaunchesAtEveryPullNeverPassThroughAnything) {
  BallWatch watch(f);
  for (int pull = 0; pull <= 90; pull += 6) {
    newBall(f);
    watch.restart();
    f.launch(static_cast<float>(pull));
    for (int i = 0; i < 240; ++i) {
      f.h.step();
      watch.sample("pull " + std::to_string(pull));
    }
  }
  EXPECT_TRUE(watch.violations().empty()) << ::testing::PrintToString(watch.violations());
}

// Games drawn from the run's seed: a ball launched with a random pull or thrown onto the
// playfield, then both flippers worked at random for ten seconds.
TEST_F(TableFeel, SeededGamesNeverPassThroughAnythingOrStopWhereTheyShouldNot) {
  BallWatch watch(f);
  std::vector<std::string> rests;
  engine::RandomSource& random = f.random();
  auto uniform = [](engine::RandomSource& from, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(from);
  };
  for (unsigned game = 1; game <= 120; ++game) {
    newBall(f);
    if (game % 2 == 1) {
      watch.restart();
      // Mostly full pulls: the fastest balls are the ones that could slip through.
      f.launch(uniform(random, 0, 1) < 0.6f ? uniform(random, 80, 90) : uniform(random, 0, 90));
    } else {
      // Anywhere over the playfield or in the left lane, thrown in any direction.
      engine::Point start;
      do start = {uniform(random, 20, 520), uniform(random, 80, 760)};
      while (!watch.isClearOfWalls(start));
      f.scene().bodies().ball->setPosition(start.x, start.y);
      f.ballBody().setLinearVelocity(uniform(random, -1500, 1500), uniform(random, -1500, 800));
      watch.restart();
    }
    bool held[2] = {false, false};
    int stillFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
      for (int side = 0; side < 2; ++side) {
        if (std::uniform_int_distribution<int>(0, 9)(random) != 0) continue;
        const float x = side == 0 ? 90 : 512;
        if (held[side]) f.h.up(20 + side, x, 919);
        else f.h.down(20 + side, x, 919);
        held[side] = !held[side];
      }
      f.h.step();
      watch.sample("game " + std::to_string(game) + " frame " + std::to_string(frame));
      stillFrames = f.ballSpeed() < 3 ? stillFrames + 1 : 0;
      const engine::Point p = f.ball();
      const bool onPlunger = inShooterLane(p) && std::abs(p.y - 661) < 3;
      const bool inDrain = p.y > 975 && p.x > 199 && p.x < 391;
      const bool nearAHeldFlipper = (f.scene().leftFlipper().isHeld() && p.x < 300 && p.y > 780) ||
                                    (f.scene().rightFlipper().isHeld() && p.x > 300 && p.y > 780);
      if (stillFrames == 60 && !onPlunger && !inDrain && !nearAHeldFlipper && rests.size() < 10)
        rests.push_back("game " + std::to_string(game) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    }
    for (int side = 0; side < 2; ++side)
      if (held[side]) f.h.up(20 + side, side == 0 ? 90 : 512, 919);
    f.h.step();
  }
  EXPECT_TRUE(watch.violations().empty()) << ::testing::PrintToString(watch.violations());
  EXPECT_TRUE(rests.empty()) << ::testing::PrintToString(rests);
}

// Balls dropped all over the playfield with the flippers left alone end in the drain.
TEST_F(TableFeel, DroppedBallsAllEndInTheDrain) {
  BallWatch watch(f);
  engine::RandomSource& random = f.random();
  std::vector<std::string> stuck;
  for (int drop = 0; drop < 60; ++drop) {
    float x, y;
    do {
      x = std::uniform_real_distribution<float>(20, 520)(random);
      y = std::uniform_real_distribution<float>(80, 760)(random);
    } while (!watch.isClearOfWalls({x, y}));
    f.scene().bodies().ball->setPosition(x, y);
    f.ballBody().setLinearVelocity(std::uniform_real_distribution<float>(-600, 600)(random),
                                   std::uniform_real_distribution<float>(-600, 300)(random));
    watch.restart();
    for (int i = 0; i < 450; ++i) {
      f.h.step();
      watch.sample("drop " + std::to_string(drop));
    }
    const engine::Point p = f.ball();
    const bool inDrain = p.y > 975 && p.x > 199 && p.x < 391;
    const bool onPlunger = inShooterLane(p);
    if (!inDrain && !onPlunger) stuck.push_back("drop " + std::to_string(drop) + " from (" + std::to_string(x) + ", " +
                                                std::to_string(y) + ") still at (" + std::to_string(p.x) + ", " +
                                                std::to_string(p.y) + ")");
  }
  EXPECT_TRUE(watch.violations().empty()) << ::testing::PrintToString(watch.violations());
  EXPECT_TRUE(stuck.empty()) << ::testing::PrintToString(stuck);
}

}  // namespace
}  // namespace tiltwick::table::test
