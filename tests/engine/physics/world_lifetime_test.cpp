/*
 * Checks who destroys what when display objects, bodies, joints and the world end in different
 * orders. A Watch turns false once the thing it watches is gone, and the world's counts and the
 * object's attachment must agree with it. Several tests step or move things afterwards, so that a
 * link left behind would be used. The rest check that addBody and the joint calls refuse bad
 * requests with exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

using WorldLifetime = PhysicsTest;

TEST_F(WorldLifetime, BodyDiesWithItsDisplayObject) {
  Rect* box = rect(100, 100, 30, 30);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  Watch<Body> watch(&body);
  box->removeSelf();
  EXPECT_FALSE(watch);
  EXPECT_EQ(world.bodyCount(), 0u);
  // Stepping on would reach the dead body if the world still held it.
  steps(3);
}

TEST_F(WorldLifetime, RemovedBodyLetsGoOfItsObject) {
  Rect* box = rect(100, 100, 30, 30);
  world.removeBody(world.addBody(*box, def(BodyType::dynamicBody)));
  EXPECT_EQ(box->attachment(), nullptr);
  steps(10);
  EXPECT_EQ(box->y(), 100.0f);  // no longer falls
  box->setPosition(10, 10);
  world.addBody(*box, def(BodyType::staticBody));  // and may get a new body
  EXPECT_EQ(world.bodyCount(), 1u);
}

TEST_F(WorldLifetime, StopDestroysBodiesAndJointsButLeavesObjects) {
  Rect* box = rect(100, 100, 30, 30);
  Circle* pin = circle(100, 100, 5);
  Body& body = world.addBody(*box, def(BodyType::dynamicBody));
  Watch<Body> watch(&body);
  Watch<PivotJoint> joint(&world.addPivotJoint(body, world.addBody(*pin, def(BodyType::staticBody)), {100, 100}));
  steps(2);
  const float y = box->y();
  world.stop();
  EXPECT_FALSE(world.isRunning());
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(world.jointCount(), 0u);
  EXPECT_FALSE(watch);
  EXPECT_FALSE(joint);
  EXPECT_EQ(box->attachment(), nullptr);
  // Steps on a stopped world must move nothing, so y stays as it was before stop().
  steps(5);
  EXPECT_EQ(box->y(), y);
  box->setPosition(0, 0);  // nobody to tell, nothing breaks
  EXPECT_EQ(layer.numChildren(), 2u);

  world.start();
  EXPECT_TRUE(world.isRunning());
  world.addBody(*box, def(BodyType::dynamicBody));
  steps(5);
  // The box was moved to y 0 while the world was stopped, so a positive y shows that the new body
  // falls.
  EXPECT_GT(box->y(), 0);
}

// The inner block destroys the world first; in PhysicsTest the layer is declared after the world
// and so goes first.
TEST(WorldLifetimeOrder, WorldMayGoBeforeItsObjects) {
  Group layer;
  Rect* box = layer.add<Rect>(30.0f, 30.0f);
  {
    PhysicsWorld world;
    world.start();
    world.addBody(*box, BodyDef{});
    world.step();
  }
  EXPECT_EQ(box->attachment(), nullptr);
  box->setPosition(5, 5);
  // Destroys the box after its world, so the box must no longer refer to a body.
  layer.clear();
}

TEST_F(WorldLifetime, AddingWithoutAWorldOrTwiceIsRefused) {
  Rect* box = rect(0, 0, 10, 10, "crate");
  world.addBody(*box, def(BodyType::staticBody));
  EXPECT_THROW(world.addBody(*box, def(BodyType::staticBody)), std::logic_error);
  world.stop();
  // Caught by hand to read the message, which must name the object.
  try {
    world.addBody(*rect(0, 0, 10, 10, "late"), def(BodyType::staticBody));
    FAIL() << "a stopped world made a body";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("'late'"), std::string::npos) << e.what();
  }
}

TEST_F(WorldLifetime, JointWithADeadOrTheSameBodyIsRefused) {
  Body& a = world.addBody(*rect(0, 0, 10, 10), def(BodyType::dynamicBody));
  Rect* other = rect(0, 0, 10, 10);
  Body& b = world.addBody(*other, def(BodyType::staticBody));  // freed with `other` below
  // A joint needs two different bodies.
  EXPECT_THROW(world.addPivotJoint(a, a, {0, 0}), std::invalid_argument);
  PivotJoint& joint = world.addPivotJoint(a, b, {0, 0});
  // The lower limit comes first and may not exceed the upper.
  EXPECT_THROW(joint.setLimits(10, -10), std::invalid_argument);
  EXPECT_THROW(joint.setMaxMotorTorque(-1), std::invalid_argument);
  Watch<PivotJoint> watch(&joint);
  // Only one of the joint's two bodies dies here; `a` lives on, yet the joint must still go.
  other->removeSelf();  // the joint goes with the body
  EXPECT_FALSE(watch);
  EXPECT_EQ(world.jointCount(), 0u);
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
