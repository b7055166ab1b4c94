#pragma once
// Turns fixture records into Box2D shapes and materials, checking every value first: the installed Box2D
// aborts the process on a degenerate polygon, so a bad record must be stopped here with a clear error.
#include <box2d/box2d.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/physics/fixture.h"

namespace tiltwick::engine::physics {

struct FixturePlan {
  std::variant<b2PolygonShape, b2CircleShape> shape;
  float density = 1.0f;
  float friction = 0.3f;
  float bounce = 0.0f;
  CollisionFilter filter;
  bool isSensor = false;

  const b2Shape& box2dShape() const;
};

// One plan per record, in order; a convex polygon with more vertices than Box2D takes becomes a fan of
// pieces. Throws std::invalid_argument naming the body and the record's number (from 1).
std::vector<FixturePlan> planFixtures(const Fixtures& records, const std::string& bodyLabel);

// The one fixture of a body given no records: a circle of circleRadius when there is one, else a box of
// the object's size, with the material and filter of `material`.
FixturePlan planCoveringFixture(const FixtureRecord& material, Size size, std::optional<float> circleRadius,
                                const std::string& bodyLabel);

}  // namespace tiltwick::engine::physics
