#pragma once
// A fixture as body creation takes it: material, filter and one shape, in points.
// Plain data with no physics-library types, so data modules and tools can use it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tiltwick::engine::physics {

struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xFFFF;
  std::int16_t groupIndex = 0;
};

struct FixtureRecord {
  std::string pe_fixture_id;
  float density = 1.0f;
  float friction = 0.3f;
  float bounce = 0.0f;
  CollisionFilter filter;
  // A convex polygon as the flat list x1, y1, x2, y2, ... relative to the body's centre, or a circle.
  std::vector<float> shape;
  std::optional<float> radius;
  bool isSensor = false;
};

using Fixtures = std::vector<FixtureRecord>;

}  // namespace tiltwick::engine::physics
