/*
 * Drives the two flippers with touches and simulated frames, and reads back body type, motor
 * speed, angle and the list of return tweens. A held flipper is dynamic and swung by its motor
 * until a stop sensor makes it static; letting go hands it to a tween that carries it, kinematic,
 * to its rest angle. The left one rests at 35 degrees and is raised at -35, the right one
 * mirrored. Touches need a step before their effect is checked, while ball and sensor contacts are
 * handed straight to their handlers and act at once.
 */
#include "table/flippers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/table/polygon_geometry.h"
#include "tests/table/table_fixture.h"

namespace tiltwick::table::test {
namespace {

using engine::physics::BodyType;
using engine::physics::Contact;
using engine::physics::ContactPhase;
namespace geo = test_geometry;

// Whether the point lies inside the flipper's outline as it stands.
bool insideFlipper(const Flipper& flipper, engine::Point p) {
  const engine::Image& paddle = flipper.paddle();
  const shapedefs::ShapeTable shapes = shapedefs::physicsData(1);
  // A shape can hold several polygons, so one that contains the point is enough. They are placed
  // by the image's position and angle, so the answer holds for the frame just stepped.
  for (const auto& record : shapes.get(flipper.side().shape))
    if (geo::contains(geo::placed(geo::verticesOf(record), {paddle.x(), paddle.y()}, paddle.rotation()), {p.x, p.y}))
      return true;
  return false;
}

class FlipperTest : public ::testing::Test {
 protected:
  void SetUp() override { f.enter(); }
  Flipper& left() { return f.scene().leftFlipper(); }
  Flipper& right() { return f.scene().rightFlipper(); }
  BodyType type(Flipper& flipper) { return flipper.body()->type(); }
  float motor(Flipper& flipper) { return flipper.joint()->motorSpeed(); }
  // A finished tween stays in the list until something clears it, so the list being filled does
  // not mean that the flipper is moving; each entry has to be asked.
  bool anyReturnRunning(Flipper& flipper) {
    for (const engine::TaskRef& t : flipper.returnTweens())
      if (t.isActive()) return true;
    return false;
  }
  // The ball's contact handler as the world calls it, with the flipper as the other body.
  void ballContact(Flipper& flipper, ContactPhase phase) {
    // The ball is the contact's own body and the flipper the other one, given with its name and
    // image. No step is involved, so the flipper's state can be checked right after the call.
    Contact contact{phase, &f.ballBody(), flipper.body(), flipper.side().bodyName, &flipper.paddle()};
    f.scene().onBallCollision(contact);
  }
  // One step starts the swing but leaves the flipper short of its stop sensor, still dynamic.
  // Tests that need it frozen step four frames more. The lift must use the same touch id, 1.
  void pressLeft() {
    f.h.down(1, 90, 919);
    f.h.step();
  }
  void releaseLeft() {
    f.h.up(1, 90, 919);
    f.h.step();
  }

  TableFixture f;
};

TEST_F(FlipperTest, StandAtRestOnTheirJointsAtEntry) {
  for (Flipper* flipper : {&left(), &right()}) {
    EXPECT_FALSE(flipper->isHeld());
    EXPECT_EQ(type(*flipper), BodyType::dynamicBody);
    EXPECT_TRUE(flipper->body()->isBullet());
    EXPECT_FALSE(flipper->body()->isSleepingAllowed());
    EXPECT_EQ(motor(*flipper), 0);
    EXPECT_TRUE(flipper->joint()->limitsEnabled());
    EXPECT_EQ(flipper->joint()->lowerLimit(), -35);
    EXPECT_EQ(flipper->joint()->upperLimit(), 35);
    EXPECT_TRUE(flipper->joint()->motorEnabled());
    EXPECT_FLOAT_EQ(flipper->joint()->maxMotorTorque(), 1.0e9f);
    EXPECT_TRUE(flipper->returnTweens().empty());
  }
  EXPECT_NEAR(left().paddle().rotation(), 35, 0.5);
  EXPECT_NEAR(right().paddle().rotation(), -35, 0.5);
  // The pivots are mirrored about x = 300: 186 is 114 to its left, 414 is 114 to its right.
  EXPECT_NEAR(left().paddle().x(), 186, 0.1);
  EXPECT_NEAR(right().paddle().x(), 414, 0.1);
}

TEST_F(FlipperTest, PressDrivesUpAndTheStopSensorFreezesItRaised) {
  f.h.down(1, 90, 919);
  f.h.down(2, 512, 919);
  f.h.step();
  EXPECT_TRUE(f.scene().leftFlipper().isHeld());
  EXPECT_TRUE(f.scene().rightFlipper().isHeld());
  f.h.step(4);
  for (Flipper* flipper : {&left(), &right()}) {
    EXPECT_EQ(type(*flipper), BodyType::staticBody);
    EXPECT_EQ(motor(*flipper), 0);
  }
  // The flipper freezes where the sensor caught it, not exactly on the joint's limit, hence the
  // wider tolerance.
  EXPECT_NEAR(left().paddle().rotation(), -35, 1.5);
  EXPECT_NEAR(right().paddle().rotation(), 35, 1.5);
}

TEST_F(FlipperTest, ReleaseEndedAndCancelledAllReturnInTwoHundredMs) {
  enum class Lift { release, ended, cancelled };
  for (Lift lift : {Lift::release, Lift::ended, Lift::cancelled}) {
    SCOPED_TRACE(static_cast<int>(lift));
    TableFixture g;
    g.enter();
    Flipper& flipper = g.scene().leftFlipper();
    g.h.down(1, 90, 919);
    g.h.step(5);
    ASSERT_EQ(flipper.body()->type(), BodyType::staticBody);
    if (lift == Lift::release) g.h.up(1, 90, 919);
    if (lift == Lift::ended) {
      // The finger slides off the button before it lifts, so the lift itself happens elsewhere and
      // must still let the flipper go.
      g.h.move(1, 300, 600);
      g.h.up(1, 300, 600);
    }
    if (lift == Lift::cancelled) g.engine().stage().cancelAllTouches();
    g.h.step();
    EXPECT_FALSE(flipper.isHeld());
    // Carried back kinematic, so that it pushes the ball it meets; static again once back.
    EXPECT_EQ(flipper.body()->type(), BodyType::kinematicBody);
    EXPECT_EQ(flipper.joint()->motorSpeed(), 0);
    ASSERT_EQ(flipper.returnTweens().size(), 1u);
    // The lift's frame already moved it one frame's worth; four more make 167 ms of 200.
    g.h.step(4);
    // At an even pace five of six frames would give -35 + 70 * 5/6, about 23 degrees; the bounds
    // leave room for another easing.
    EXPECT_LT(flipper.paddle().rotation(), 34);
    EXPECT_GT(flipper.paddle().rotation(), 0);
    g.h.step(1);
    EXPECT_FLOAT_EQ(flipper.paddle().rotation(), 35);
    EXPECT_FALSE(flipper.returnTweens()[0].isActive());
    EXPECT_EQ(flipper.body()->type(), BodyType::staticBody);
  }
}

// The return ends in the body type the flipper had when let go: dynamic here, static if the sensor
// had already frozen it.
TEST_F(FlipperTest, LetGoBeforeTheSensorItIsDynamicAgainOnceBack) {
  f.h.down(1, 90, 919);
  f.h.step();
  f.h.up(1, 90, 919);
  f.h.step();
  ASSERT_EQ(type(left()), BodyType::kinematicBody);  // carried back
  EXPECT_EQ(motor(left()), 0);
  EXPECT_TRUE(anyReturnRunning(left()));
  f.h.step(8);
  EXPECT_NEAR(left().paddle().rotation(), 35, 0.5);
  EXPECT_EQ(type(left()), BodyType::dynamicBody);
}

TEST_F(FlipperTest, TheBallStopsAReturnAndRestartsItShorterWhenItLeaves) {
  pressLeft();
  f.h.step(4);
  releaseLeft();
  f.h.step(2);
  ballContact(left(), ContactPhase::began);
  EXPECT_EQ(type(left()), BodyType::staticBody);
  EXPECT_FALSE(anyReturnRunning(left()));
  EXPECT_TRUE(left().returnTweens().empty());
  const float stoppedAt = left().paddle().rotation();
  f.h.step(3);
  EXPECT_NEAR(left().paddle().rotation(), stoppedAt, 0.01);
  ballContact(left(), ContactPhase::ended);
  ASSERT_EQ(left().returnTweens().size(), 1u);
  // Five frames are 167 ms, enough for the 150 ms return but one frame short of a full 200 ms one.
  f.h.step(5);  // 150 ms
  EXPECT_FLOAT_EQ(left().paddle().rotation(), 35);
}

TEST_F(FlipperTest, AReturningFlipperPushesTheBallComingAtItInsteadOfCoveringIt) {
  struct Case {
    float alongFlipper;  // points from the pivot
    float gap;           // from the raised flipper's axis to the ball's centre, on the side it returns to
    float speed;         // of the ball, straight at the flipper
  };
  const Case cases[] = {{60, 40, 600}, {85, 40, 600}, {95, 35, 300}, {95, 40, 600}, {95, 45, 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.alongFlipper << " along, " << c.gap << " off, at " << c.speed);
    TableFixture g;
    g.enter();
    Flipper& flipper = g.scene().leftFlipper();
    g.h.down(1, 90, 919);
    g.h.step(5);
    ASSERT_EQ(flipper.body()->type(), BodyType::staticBody);  // frozen raised
    const float raised = flipper.paddle().rotation() * std::numbers::pi_v<float> / 180;
    const engine::Point along{std::cos(raised), std::sin(raised)};
    // The flipper's direction turned by a quarter. With y pointing down and the flipper at -35
    // degrees, along is about (0.82, -0.57) and this is (0.57, 0.82), down toward the rest
    // position.
    const engine::Point towardRest{-along.y, along.x};
    // For the first case, 60 along and 40 off at -35 degrees, the ball's centre lies about 72
    // points right of the pivot and 2 above it.
    g.scene().bodies().ball->setPosition(flipper.paddle().x() + c.alongFlipper * along.x + c.gap * towardRest.x,
                                         kFlipperY + c.alongFlipper * along.y + c.gap * towardRest.y);
    g.ballBody().setLinearVelocity(-c.speed * towardRest.x, -c.speed * towardRest.y);
    g.h.up(1, 90, 919);
    // Eight frames outlast the six of the return. Each is checked, since a ball covered midway
    // could be free again by the end. At 600 points a second the ball covers 20 points a frame.
    // Only its centre is tested, so touching the paddle with its edge is allowed.
    for (int frame = 1; frame <= 8; ++frame) {
      g.h.step();
      EXPECT_FALSE(insideFlipper(flipper, g.ball())) << "frame " << frame;
    }
  }
}

TEST_F(FlipperTest, APressCancelsEveryReturnStillRunning) {
  pressLeft();
  f.h.step(4);
  releaseLeft();  // the 200 ms return
  ballContact(left(), ContactPhase::ended);  // and a 150 ms one beside it
  ASSERT_EQ(left().returnTweens().size(), 2u);
  // A copy, because the press empties the flipper's own list and the old tasks must still be asked
  // whether they stopped.
  const auto both = left().returnTweens();
  pressLeft();
  for (const engine::TaskRef& t : both) EXPECT_FALSE(t.isActive());
  EXPECT_TRUE(left().returnTweens().empty());
  f.h.step(4);
  EXPECT_NEAR(left().paddle().rotation(), -35, 1.5);  // nothing pulls it back down
}

TEST_F(FlipperTest, BallContactsChangeNothingWhileTheButtonIsHeld) {
  pressLeft();
  ballContact(left(), ContactPhase::began);
  EXPECT_EQ(type(left()), BodyType::dynamicBody);
  EXPECT_EQ(motor(left()), kLeftFlipperSide.motorSpeed);
  ballContact(left(), ContactPhase::ended);
  EXPECT_TRUE(left().returnTweens().empty());
}

TEST_F(FlipperTest, EitherStopSensorFreezesEitherHeldFlipperOnly) {
  // The sensor is filled in as the contact's own body once it is found; the same contact is then
  // sent twice, before and after the press, so only the held state differs.
  Contact fromSensor{ContactPhase::began, nullptr, right().body(), "paddleRight", &right().paddle()};
  // The left flipper's sensor; both act alike on either flipper.
  auto* sensor = f.engine().physics().bodyOf(f.scene().leftStopSensor());
  ASSERT_NE(sensor, nullptr);
  // Not held: nothing.
  fromSensor.self = sensor;
  sensor->collisionListener()(fromSensor);
  EXPECT_EQ(type(right()), BodyType::dynamicBody);
  f.h.down(2, 512, 919);
  f.h.step();
  sensor->collisionListener()(fromSensor);  // the left sensor freezes the right flipper
  EXPECT_EQ(type(right()), BodyType::staticBody);
  EXPECT_EQ(motor(right()), 0);
}

// A press has to begin on the button: this touch goes down in the playfield and only then moves to
// the button's place.
TEST_F(FlipperTest, ATouchThatSlidesOntoAButtonDoesNotPressIt) {
  f.h.down(1, 300, 600);
  f.h.step();
  f.h.move(1, 90, 919);
  f.h.step(3);
  EXPECT_FALSE(left().isHeld());
  EXPECT_NEAR(left().paddle().rotation(), 35, 0.5);
}

TEST_F(FlipperTest, APressHidesTheOverlayOnlyDuringAGame) {
  engine::Group& overlay = f.scene().menuOverlay();
  overlay.setVisible(true);
  pressLeft();  // the empty layout: no game
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_TRUE(left().isHeld());
  releaseLeft();
  // The block count alone makes the table count as in play here; no block is actually placed. The
  // earlier release matters, as hiding happens on a new press.
  f.scene().state().blocksPlaced = 2;
  pressLeft();
  EXPECT_FALSE(overlay.isVisible());
}

}  // namespace
}  // namespace tiltwick::table::test
