#pragma once
// A running world and the group its bodies' objects live in, for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"

namespace tiltwick::engine::physics::testing {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.start(); }

  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world.step();
  }

  Rect* rect(float x, float y, float w, float h, const char* name = "") {
    Rect* r = layer.add<Rect>(w, h);
    r->setPosition(x, y);
    r->name = name;
    return r;
  }

  Circle* circle(float x, float y, float radius, const char* name = "") {
    Circle* c = layer.add<Circle>(radius);
    c->setPosition(x, y);
    c->name = name;
    return c;
  }

  static BodyDef def(BodyType type, bool sensor = false) {
    BodyDef d;
    d.type = type;
    d.sensor = sensor;
    return d;
  }

  static FixtureRecord circleRecord(float radius, float bounce = 0.0f) {
    FixtureRecord r;
    r.radius = radius;
    r.bounce = bounce;
    return r;
  }

  // Declared first so that it outlives the objects: the tests also check the other order.
  PhysicsWorld world;
  Group layer;
};

// "self:phase:other" for every contact a listener hears.
inline CollisionListener recordInto(std::vector<std::string>& log) {
  return [&log](const Contact& c) {
    log.push_back(c.self->name() + ":" + contactPhaseName(c.phase) + ":" + c.otherName);
  };
}

}  // namespace tiltwick::engine::physics::testing
