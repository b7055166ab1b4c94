/*
 * Changes a body's type while a ball lies on it and checks that the contact between them still
 * holds on the very next step. Both tests let the ball settle first, so that the contact exists
 * before setType is called, then step once and measure how far the ball has sunk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

using TypeChange = PhysicsTest;

// The ball lies on a frozen flipper; the button turns the flipper dynamic and drives it up. The ball
// must be pushed from the very first sub-step, not sunk into the flipper until Box2D finds the pair again.
TEST_F(TypeChange, ABodyMadeDynamicUnderARestingBallPushesItAtOnce) {
  const Point pivot{300, 600};
  Rect* barObject = rect(pivot.x, pivot.y, 210, 40, "paddle");
  BodyDef barDef = def(BodyType::dynamicBody);
  FixtureRecord outline;
  outline.shape = {-15, -20, 195, -20, 195, 20, -15, 20};
  barDef.fixtures = {outline};
  barDef.bullet = true;
  barDef.allowSleep = false;
  Body& bar = world.addBody(*barObject, barDef);
  BodyDef pinDef = def(BodyType::staticBody);
  pinDef.fixtures = {circleRecord(5)};
  PivotJoint& joint = world.addPivotJoint(bar, world.addBody(*circle(pivot.x, pivot.y, 5), pinDef), pivot);
  joint.enableLimits(true);
  joint.setLimits(-35, 35);
  joint.enableMotor(true);
  joint.setMaxMotorTorque(1e9f);
  // Static while it is posed, so neither motor nor gravity moves it from the 10 degrees set next.
  bar.setType(BodyType::staticBody);
  barObject->setRotation(10);

  const float r = 10 * std::numbers::pi_v<float> / 180;
  // The centre lies 150 points along the tilted bar and 39.5 off its axis: half the bar's 40, the
  // ball's 19 and a gap of 0.5.
  Circle* ball = circle(pivot.x + 150 * std::cos(r) + 39.5f * std::sin(r), pivot.y + 150 * std::sin(r) - 39.5f * std::cos(r), 19);
  BodyDef ballDef = def(BodyType::dynamicBody);
  ballDef.fixtures = {circleRecord(19)};
  ballDef.bullet = true;
  world.addBody(*ball, ballDef);
  steps(3);

  bar.setType(BodyType::dynamicBody);
  joint.setMotorSpeed(800);
  world.step();
  const float a = barObject->rotation() * std::numbers::pi_v<float> / 180;
  const float rx = ball->x() - pivot.x, ry = ball->y() - pivot.y;
  // The ball's offset at right angles to the bar, negative above it: -39 is just touching, and one
  // point of sinking is allowed.
  const float across = -std::sin(a) * rx + std::cos(a) * ry;
  EXPECT_LE(across, -(20 + 19) + 1.0f);
}

TEST_F(TypeChange, ABallRestingOnABodyThatChangesTypeDoesNotSink) {
  Body& floor = world.addBody(*rect(300, 500, 600, 20), def(BodyType::staticBody));
  Circle* ball = circle(300, 470, 10);
  BodyDef ballDef = def(BodyType::dynamicBody);
  // A sleeping ball would stay put and hide a lost contact.
  ballDef.allowSleep = false;
  world.addBody(*ball, ballDef);
  steps(60);
  const float resting = ball->y();
  floor.setType(BodyType::kinematicBody);
  floor.setType(BodyType::staticBody);
  world.step();
  EXPECT_NEAR(ball->y(), resting, 0.002f);
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
