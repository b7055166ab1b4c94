#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

// A flipper on a pin: the flipper is the joint's first body and the pin, which never turns, its second.
class Flipper : public PhysicsTest {
 protected:
  PivotJoint& hang(float x, float y) {
    flipperObject = rect(x, y, 210, 40, "paddle");
    BodyDef d = def(BodyType::dynamicBody);
    d.bullet = true;
    d.allowSleep = false;
    flipper = &world.addBody(*flipperObject, d);
    BodyDef pinDef = def(BodyType::staticBody);
    pinDef.fixtures = {circleRecord(5)};
    pin = &world.addBody(*circle(x, y, 5), pinDef);
    return world.addPivotJoint(*flipper, *pin, {x, y});
  }

  Rect* flipperObject = nullptr;
  Body* flipper = nullptr;
  Body* pin = nullptr;
};

struct Swing {
  const char* side;
  float restRotation;
  float motorSpeed;
  float raisedRotation;
};

// The left joint's +800 turns the left flipper counter-clockwise, the right joint's -800 the right one
// clockwise, each until it meets the far limit.
const Swing swings[] = {
    {"left", 35, 800, -35},
    {"right", -35, -800, 35},
};

TEST_F(Flipper, MotorTurnsTheFirstBodyAgainstItsSpeedAndStopsAtTheLimit) {
  for (const Swing& s : swings) {
    SCOPED_TRACE(s.side);
    PivotJoint& joint = hang(186, 903);
    joint.enableLimits(true);
    joint.setLimits(-35, 35);
    flipperObject->setRotation(s.restRotation);
    joint.enableMotor(true);
    joint.setMaxMotorTorque(1e9f);
    steps(5);
    EXPECT_NEAR(flipperObject->rotation(), s.restRotation, 0.5) << "the limit holds it at rest";

    joint.setMotorSpeed(s.motorSpeed);
    EXPECT_FLOAT_EQ(joint.motorSpeed(), s.motorSpeed);
    world.step();
    const float turned = flipperObject->rotation() - s.restRotation;
    EXPECT_GT(turned * s.raisedRotation, 0) << "first frame turns toward the raised pose";
    EXPECT_NEAR(std::abs(turned), 800.0f / 30.0f, 2.0f);
    steps(30);
    EXPECT_NEAR(flipperObject->rotation(), s.raisedRotation, 1.0) << "and the limit stops it there";
    EXPECT_NEAR(flipperObject->x(), 186, 0.5);
    EXPECT_NEAR(flipperObject->y(), 903, 0.5);

    joint.setMotorSpeed(0);
    world.stop();
    world.start();
  }
}

TEST_F(Flipper, LimitsAreMeasuredFromThePosesWhenTheyAreSet) {
  world.setGravity(0, 0);
  PivotJoint& joint = hang(300, 300);  // made at rotation 0
  flipperObject->setRotation(20);
  joint.setLimits(-10, 10);  // the second body's turn relative to the first: the flipper turns 10 to 30
  EXPECT_NEAR(joint.angle(), 0, 1e-4);
  joint.enableLimits(true);
  joint.enableMotor(true);
  joint.setMaxMotorTorque(1e9f);
  joint.setMotorSpeed(400);
  steps(30);
  EXPECT_NEAR(flipperObject->rotation(), 10, 1.0);
  EXPECT_NEAR(joint.angle(), 10, 1.0);
  // Straight back the other way, although it was pressed into the limit with a billion newton metres.
  joint.setMotorSpeed(-400);
  steps(4);
  EXPECT_NEAR(flipperObject->rotation(), 30, 1.0);
  EXPECT_NEAR(joint.angle(), -10, 1.0);
}

TEST_F(Flipper, WithoutLimitsOrMotorItSwingsFreelyAndCanBeDisabled) {
  world.setGravity(0, 0);
  PivotJoint& joint = hang(300, 300);
  joint.setLimits(-5, 5);
  EXPECT_FALSE(joint.limitsEnabled());
  joint.enableMotor(true);
  joint.setMaxMotorTorque(1e9f);
  joint.setMotorSpeed(-300);
  steps(30);
  EXPECT_NEAR(flipperObject->rotation(), 300, 5) << "no limits: a full second of turning";
  joint.enableMotor(false);
  EXPECT_FALSE(joint.motorEnabled());
  flipper->setAngularVelocity(0);
  const float rotation = flipperObject->rotation();
  steps(5);
  EXPECT_NEAR(flipperObject->rotation(), rotation, 0.01);
}

TEST_F(Flipper, AStaticFlipperCarriedByItsObjectStaysOnThePin) {
  PivotJoint& joint = hang(186, 903);
  joint.enableLimits(true);
  joint.setLimits(-35, 35);
  joint.enableMotor(true);
  joint.setMaxMotorTorque(1e9f);
  flipperObject->setRotation(35);
  flipper->setType(BodyType::staticBody);
  flipperObject->setRotation(0);  // as a tween would turn it back
  steps(3);
  EXPECT_EQ(flipperObject->rotation(), 0);
  flipper->setType(BodyType::dynamicBody);
  joint.setMotorSpeed(800);
  steps(10);
  EXPECT_NEAR(flipperObject->rotation(), -35, 1.0);
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
