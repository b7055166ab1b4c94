/*
 * Attaches bodies with chosen fixture records to display objects, steps the world, and reads the
 * outcome from the objects' positions or from a log of contacts. A table of invalid records goes
 * through addBody first, and after each refusal the world must be empty and the object unattached.
 * The other tests check where polygons sit and how they turn, that a many-sided polygon keeps its
 * whole outline, what shape a body gets when no fixture is given, and how filters choose pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tests/engine/physics/physics_test_support.h"

namespace tiltwick::engine::physics::testing {
namespace {

using Fixtures_ = PhysicsTest;

FixtureRecord polygon(std::vector<float> coordinates) {
  FixtureRecord r;
  r.shape = std::move(coordinates);
  return r;
}

struct BadRecord {
  const char* what;
  FixtureRecord record;
  const char* message;
};

// Each shape is valid alone, so only the combination can be refused.
FixtureRecord withRadiusAndPolygon() {
  FixtureRecord r = polygon({0, 0, 10, 0, 0, 10});
  r.radius = 5;
  return r;
}

FixtureRecord withDensity(float density) {
  FixtureRecord r = polygon({0, 0, 10, 0, 0, 10});
  r.density = density;
  return r;
}

// The third column is a fragment to find in the exception's text. Five values leave the third
// vertex without a y; (0, 0), (10, 10) and (20, 20) all lie on y = x and enclose nothing.
const BadRecord badRecords[] = {
    {"an odd number of values", polygon({0, 0, 10, 0, 5}), "odd number"},
    {"two vertices", polygon({0, 0, 10, 0}), "no area"},
    {"three on one line", polygon({0, 0, 10, 10, 20, 20}), "no area"},
    {"vertices closer than Box2D can tell apart", polygon({0, 0, 0.01f, 0, 0, 0.01f}), "no area"},
    {"a value that is not a number", polygon({0, 0, NAN, 0, 0, 10}), "not a number"},
    {"no shape at all", FixtureRecord{}, "neither"},
    {"a polygon and a radius", withRadiusAndPolygon(), "both"},
    {"a zero radius", [] { FixtureRecord r; r.radius = 0; return r; }(), "radius"},
    {"a negative density", withDensity(-1), "density"},
};

TEST_F(Fixtures_, BadRecordsAreRefusedWithTheirBodyAndNumberAndLeaveNothingBehind) {
  for (const BadRecord& bad : badRecords) {
    SCOPED_TRACE(bad.what);
    Rect* object = rect(100, 100, 20, 20, "left-bumper");
    BodyDef d = def(BodyType::staticBody);
    // The valid triangle goes first, so the bad record is number 2, counted from 1, and the
    // refusal comes after a fixture that was acceptable.
    d.fixtures = {polygon({0, 0, 10, 0, 0, 10}), bad.record};
    try {
      world.addBody(*object, d);
      // Not FAIL, which would return from the test and skip the remaining rows.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("'left-bumper', fixture 2"), std::string::npos) << message;
      EXPECT_NE(message.find(bad.message), std::string::npos) << message;
    }
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(object->attachment(), nullptr);
  }
  EXPECT_THROW(world.addBody(layer.add<Group>()[0], def(BodyType::staticBody)), std::invalid_argument)
      << "a group has no size to cover";
}

// A ball dropped on the middle of a shape comes to rest on its top.
float restingHeight(PhysicsWorld& world, Group& layer, float x) {
  Circle* ball = layer.add<Circle>(10.0f);
  ball->setPosition(x, 200);
  world.addBody(*ball, BodyDef{});
  // Three seconds, at 30 steps a second.
  for (int i = 0; i < 90; ++i) world.step();
  const float y = ball->y();
  // The ball's body goes with it, so a second call drops onto the shape alone. The height has to
  // be read before this.
  ball->removeSelf();
  return y;
}

TEST_F(Fixtures_, PolygonsAreInPointsAboutTheObjectsCentreAndTurnWithIt) {
  Rect* ledge = rect(300, 400, 10, 10);
  BodyDef d = def(BodyType::staticBody);
  // A 100 x 20 slab whose top edge lies 30 points above the object's centre, given anticlockwise.
  d.fixtures = {polygon({-50, -10, -50, -30, 50, -30, 50, -10})};
  world.addBody(*ledge, d);
  // y grows downward: the slab's top is at 370 and the ball's centre stops one radius higher, at
  // 360.
  EXPECT_NEAR(restingHeight(world, layer, 300), 400 - 30 - 10, 1.0);
  ledge->setRotation(180);  // now the slab hangs below the centre, its top 10 points below it
  // The slab now spans y 410 to 430, so the centre stops at 400.
  EXPECT_NEAR(restingHeight(world, layer, 300), 400 + 10 - 10, 1.0);
}

TEST_F(Fixtures_, AConvexPolygonOfManyVerticesIsKeptWhole) {
  world.setGravity(0, 0);
  Rect* object = rect(300, 400, 10, 10, "twelve");
  BodyDef d = def(BodyType::staticBody);
  FixtureRecord twelveGon;
  for (int k = 0; k < 12; ++k) {  // more vertices than one Box2D polygon takes
    const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
    twelveGon.shape.push_back(50 * std::cos(a));
    twelveGon.shape.push_back(50 * std::sin(a));
  }
  d.fixtures = {twelveGon};
  Body& body = world.addBody(*object, d);
  std::vector<std::string> log;
  body.setCollisionListener(recordInto(log));
  // Specks just inside the outline all the way round, each between two vertices.
  for (int k = 0; k < 12; ++k) {
    // The outline's sides are 50 × cos 15° = 48.3 points from the centre, so a speck reaching 45
    // is inside. With only the first eight vertices, the five specks between 210 and 360 degrees
    // would be outside.
    const float a = (static_cast<float>(k) + 0.5f) * std::numbers::pi_v<float> / 6;
    Circle* speck = circle(300 + 44 * std::cos(a), 400 + 44 * std::sin(a), 1, "speck");
    world.addBody(*speck, def(BodyType::dynamicBody)).setLinearVelocity(0, 1);
  }
  world.step();
  // An exact count also fails if one speck is reported twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "twelve:began:speck"), 12);
}

TEST_F(Fixtures_, CoveringFixtureIsACircleForACircleAndABoxOtherwise) {
  world.setGravity(0, 0);
  struct Case {
    const char* what;
    DisplayObject* sensor;
    bool touchesTheCorner;
  };
  const Case cases[] = {{"circle", circle(100, 100, 30), false}, {"rectangle", rect(300, 100, 60, 60), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Body& sensor = world.addBody(*c.sensor, def(BodyType::staticBody, true));
    std::vector<std::string> log;
    sensor.setCollisionListener(recordInto(log));
    // A speck just inside the corner of the object's square: 37 points from its centre.
    Circle* speck = circle(c.sensor->x() + 26, c.sensor->y() + 26, 2);
    world.addBody(*speck, def(BodyType::dynamicBody)).setLinearVelocity(0, 1);
    world.step();
    // The speck's nearest point is about 35 from the centre, beyond the circle's 30, while its far
    // sides reach only 28 of the rectangle's 30.
    EXPECT_EQ(!log.empty(), c.touchesTheCorner);
  }
}

TEST_F(Fixtures_, FiltersDecideWhoMeetsWhom) {
  BodyDef floorDef = def(BodyType::staticBody);
  // Category, mask and group. With group 0, each side's mask must hold the other's category; the
  // floor accepts everyone, but the ghost's 0xFFFD & 0x0002 is 0, so they pass through.
  floorDef.material.filter = {0x0002, 0xFFFF, 0};
  world.addBody(*rect(300, 500, 600, 20), floorDef);
  BodyDef ghostDef;
  ghostDef.material.filter = {0x0001, 0xFFFD, 0};  // everything but category 2
  Rect* ghost = rect(200, 470, 10, 10);
  world.addBody(*ghost, ghostDef);
  Rect* solid = rect(400, 470, 10, 10);
  world.addBody(*solid, BodyDef{});
  steps(30);
  // The floor spans y 490 to 510: past 520 the ghost is wholly below it, while the solid box rests
  // near 485.
  EXPECT_GT(ghost->y(), 520);
  EXPECT_LT(solid->y(), 490);
}

}  // namespace
}  // namespace tiltwick::engine::physics::testing
