/*
 * Checks that a display object and its physics body share one pose: setting the object moves the
 * body at once, and stepping the world carries the body's motion back to the object. Each test
 * makes an object, gives it a body and then reads one side after changing the other or stepping. A
 * step is a thirtieth of a second, 30 points make a metre, and angles are degrees, clockwise
 * because y grows downwards. The tests that need exact motion switch gravity off first. The rest
 * covers forces, damping, sleep, type changes, names and the centre of mass.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

using BodyPose = PhysicsTest;

TEST_F(BodyPose, MovingOrTurningTheObjectMovesTheBodyAtOnce) {
  Rect* box = rect(100, 100, 40, 20);
  Body& body = world.addBody(*box, def(BodyType::staticBody));
  box->setPosition(250, 80);
  box->setRotation(30);
  EXPECT_FLOAT_EQ(body.position().x, 250);
  EXPECT_FLOAT_EQ(body.position().y, 80);
  EXPECT_NEAR(body.angle(), 30, 1e-4);
  // The generic property route must reach the body just as the setters do, again without a step.
  box->set(Property::y, 90);
  EXPECT_FLOAT_EQ(body.position().y, 90);
}

TEST_F(BodyPose, ObjectFollowsItsFallingAndTurningBody) {
  Rect* box = rect(100, 100, 30, 30);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  body.setAngularVelocity(90);
  steps(30);
  EXPECT_GT(box->y(), 200);  // one second of 9.8 m/s² at 30 points a metre is about 150 points
  EXPECT_FLOAT_EQ(box->x(), body.position().x);
  EXPECT_FLOAT_EQ(box->y(), body.position().y);
  EXPECT_NEAR(box->rotation(), 90, 0.01);
  EXPECT_FLOAT_EQ(box->rotation(), body.angle());
}

TEST_F(BodyPose, GravityAndVelocitiesAreInPointsPerSecond) {
  Rect* faller = rect(100, 100, 30, 30);
  Body& falling = world.addBody(*faller, def(BodyType::dynamicBody));
  steps(30);
  // One second of gravity gives 9.8 metres a second, 294 in points.
  EXPECT_NEAR(falling.linearVelocity().y, 9.8f * 30.0f, 0.5);
  EXPECT_NEAR(falling.linearVelocity().x, 0, 1e-3);

  world.setGravity(0, 0);
  Rect* mover = rect(100, 400, 30, 30);
  Body& moving = world.addBody(*mover, def(BodyType::dynamicBody));
  moving.setLinearVelocity(300, -150);
  moving.setAngularVelocity(-60);
  world.step();
  // One step is a thirtieth of the velocities: 300 gives 10 points, -150 gives -5, and -60 degrees
  // a second gives -2.
  EXPECT_NEAR(mover->x(), 110, 1e-3);
  EXPECT_NEAR(mover->y(), 395, 1e-3);
  EXPECT_NEAR(mover->rotation(), -2, 1e-3);
  EXPECT_NEAR(moving.linearVelocity().x, 300, 1e-3);
  EXPECT_NEAR(moving.angularVelocity(), -60, 1e-3);
}

TEST_F(BodyPose, BodyOriginIsTheObjectsCentreWhateverItsReferencePoint) {
  world.setGravity(0, 0);
  Rect* box = layer.add<Rect>(40.0f, 20.0f);
  box->setReferencePoint(0, 0);  // top-left corner
  box->setPosition(100, 100);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  // The object's position names its top-left corner, so the centre of a 40 by 20 box lies 20 and
  // 10 further on.
  EXPECT_FLOAT_EQ(body.position().x, 120);
  EXPECT_FLOAT_EQ(body.position().y, 110);
  body.setAngularVelocity(90 * 30);  // a quarter turn in one frame
  world.step();
  // The centre stays; the corner swings round it to the top right.
  EXPECT_NEAR(body.position().x, 120, 1e-3);
  // From the centre the corner lies at (-20, -10). A clockwise quarter turn makes (x, y) into (-y,
  // x), here (10, -20), which puts it at (130, 90).
  EXPECT_NEAR(box->x(), 130, 1e-3);
  EXPECT_NEAR(box->y(), 90, 1e-3);
}

TEST_F(BodyPose, BodiesAtRestLeaveTheirObjectsExact) {
  Rect* post = rect(175, 100, 20, 84);
  world.addBody(*post, def(BodyType::staticBody));
  post->setRotation(-30);
  steps(5);
  // Compared exactly on purpose: an angle that went to the body in radians and came back could
  // differ in its last digits, so a body that has not moved must not overwrite its object.
  EXPECT_EQ(post->rotation(), -30.0f);
  EXPECT_EQ(post->x(), 175.0f);
}

TEST_F(BodyPose, ForceAppliedOnceGivesTheImpulseOfOneFrame) {
  world.setGravity(0, 0);
  Rect* box = rect(300, 300, 30, 30);  // one square metre
  BodyDef d = def(BodyType::dynamicBody);
  d.material.density = 2;  // two kilograms
  Body& body = world.addBody(*box, d);
  // Applied at the body's centre, so it has no lever arm and the spin checked at the end stays
  // zero.
  body.applyForce(1200, 0, 300, 300);
  world.step();
  // 1200 N for 1/30 s on 2 kg: 20 m/s, 600 points per second; and nothing more after that frame.
  EXPECT_NEAR(body.linearVelocity().x, 600, 0.5);
  world.step();
  EXPECT_NEAR(body.linearVelocity().x, 600, 0.5);
  EXPECT_NEAR(body.angularVelocity(), 0, 1e-3);
}

TEST_F(BodyPose, ForceAboveTheCentreTurnsClockwise) {
  world.setGravity(0, 0);
  Rect* box = rect(300, 300, 30, 30);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  // The point is 15 above the centre. With y downwards the torque is rx * Fy - ry * Fx, here 15 *
  // 100, and positive means clockwise.
  body.applyForce(100, 0, 300, 285);  // pushed to the right along its top edge
  world.step();
  EXPECT_GT(body.angularVelocity(), 0);
}

TEST_F(BodyPose, ForceOnANonDynamicBodyDoesNothing) {
  world.setGravity(0, 0);
  Body& body = world.addBody(*rect(300, 300, 30, 30), def(BodyType::kinematicBody));
  // A kinematic body moves only by the velocity it is given, so the exact zero shows that the
  // force left no trace.
  body.applyForce(1000, 0, 300, 300);
  world.step();
  EXPECT_EQ(body.linearVelocity().x, 0);
}

TEST_F(BodyPose, DampingSlowsABodyAndNegativeDampingCountsAsNone) {
  world.setGravity(0, 0);
  Body& damped = world.addBody(*rect(100, 100, 30, 30), def(BodyType::dynamicBody));
  Body& wild = world.addBody(*rect(100, 300, 30, 30), def(BodyType::dynamicBody));
  damped.setLinearVelocity(300, 0);
  damped.setLinearDamping(4);
  damped.setAngularDamping(4);
  wild.setLinearVelocity(300, 0);
  wild.setLinearDamping(-10);
  steps(30);
  // Damping of 4 for one second leaves about e to the minus 4, some 2 percent of 300, well below
  // the 15 allowed.
  EXPECT_LT(damped.linearVelocity().x, 300 * 0.05);
  EXPECT_FLOAT_EQ(damped.angularDamping(), 4);
  // The negative value is stored as zero; taken as it is, it would speed the body up.
  EXPECT_EQ(wild.linearDamping(), 0);
  EXPECT_NEAR(wild.linearVelocity().x, 300, 1e-3);
}

TEST_F(BodyPose, BodyMayFallAsleepUnlessKeptAwake) {
  // The floor's top is at 490: the box starts 5 points above it and the ball 1 point. It must be
  // the first object in the layer, because the next line fetches it as child 0.
  rect(300, 500, 600, 20);
  world.addBody(*layer.child(0), def(BodyType::staticBody));
  Body& sleeper = world.addBody(*rect(200, 470, 30, 30), def(BodyType::dynamicBody));
  BodyDef awake = def(BodyType::dynamicBody);
  awake.allowSleep = false;
  Body& ball = world.addBody(*circle(400, 470, 19), awake);
  // Five seconds, well past the half second of rest after which Box2D lets a body sleep.
  steps(150);
  EXPECT_FALSE(sleeper.isAwake());
  EXPECT_TRUE(ball.isAwake());
  EXPECT_FALSE(ball.isSleepingAllowed());

  // Put somewhere new, a sleeping body wakes and falls from there.
  sleeper.object()->setPosition(200, 300);
  steps(10);
  // Ten steps are a third of a second, a fall of about 16 points.
  EXPECT_GT(sleeper.object()->y(), 310);
}

TEST_F(BodyPose, TypeChangesAreReadBackAndStaticStopsABody) {
  Rect* box = rect(100, 100, 30, 30);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  steps(10);
  // The body is falling when it turns static, and that speed must not carry it any further.
  body.setType(BodyType::staticBody);
  EXPECT_EQ(body.type(), BodyType::staticBody);
  const float y = box->y();
  steps(10);
  EXPECT_EQ(box->y(), y);
  body.setType(BodyType::kinematicBody);
  body.setLinearVelocity(0, -300);
  world.step();
  // As a kinematic body it ignores gravity, so one step at -300 is exactly 10 points up.
  EXPECT_NEAR(box->y(), y - 10, 1e-3);
  EXPECT_STREQ(bodyTypeName(body.type()), "kinematic");
}

TEST_F(BodyPose, BodyGoesByItsOwnNameOrElseItsObjectsName) {
  Rect* named = rect(0, 0, 10, 10, "pull");
  Rect* renamed = rect(50, 0, 10, 10, "picture");
  BodyDef d = def(BodyType::staticBody);
  // The def is used twice: here its name is still empty, so this body goes by its object's name,
  // while the second one gets a name of its own.
  Body& a = world.addBody(*named, d);
  d.name = "flap";
  Body& b = world.addBody(*renamed, d);
  EXPECT_EQ(a.name(), "pull");
  EXPECT_EQ(b.name(), "flap");
  // The name is read from the object when asked for, so a later renaming shows through the body.
  named->name = "block";
  EXPECT_EQ(a.name(), "block");
  EXPECT_EQ(world.bodyOf(*named), &a);
  EXPECT_EQ(world.bodyCount(), 2u);
}

TEST_F(BodyPose, WorldCenterIsTheCentreOfMassAndTurnsWithTheBody) {
  // Box2D gives a body without mass (static, kinematic) its origin as its centre.
  const std::pair<BodyType, float> cases[] = {{BodyType::dynamicBody, 30}, {BodyType::kinematicBody, 0}};
  for (const auto& [type, offset] : cases) {
    SCOPED_TRACE(bodyTypeName(type));
    Rect* lever = rect(200, 300, 80, 20);
    BodyDef d = def(type);
    FixtureRecord offCentre;
    // The x range of 20 to 40 has its middle at 30, so the dynamic body's centre is 230 across
    // and, after the quarter turn, 330 down. No step is run, so the centre must be right straight
    // after each call.
    offCentre.shape = {20, -10, 40, -10, 40, 10, 20, 10};  // all of its mass 30 points right of the origin
    d.fixtures = {offCentre};
    Body& body = world.addBody(*lever, d);
    EXPECT_NEAR(body.worldCenter().x, 200 + offset, 1e-3);
    EXPECT_NEAR(body.worldCenter().y, 300, 1e-3);
    lever->setRotation(90);  // clockwise: the mass swings below the origin
    EXPECT_NEAR(body.worldCenter().x, 200, 1e-3);
    EXPECT_NEAR(body.worldCenter().y, 300 + offset, 1e-3);
  }
  // A type change moves the centre with the mass.
  Rect* lever = rect(100, 100, 80, 20);
  BodyDef d = def(BodyType::kinematicBody);
  FixtureRecord offCentre;
  offCentre.shape = {20, -10, 40, -10, 40, 10, 20, 10};
  d.fixtures = {offCentre};
  Body& body = world.addBody(*lever, d);
  // Becoming dynamic gives the body mass and moves the centre to 100 + 30; going back takes the
  // mass away and returns it to the origin.
  body.setType(BodyType::dynamicBody);
  EXPECT_NEAR(body.worldCenter().x, 130, 1e-3);
  body.setType(BodyType::kinematicBody);
  EXPECT_NEAR(body.worldCenter().x, 100, 1e-3);
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
