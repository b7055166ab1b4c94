#pragma once
// Collision outlines and materials of the table's parts, keyed by shape name.
// The art (tools/forge) draws the table's pictures from these same outlines.
#include <map>
#include <string>

#include "engine/physics/fixture.h"

namespace tiltwick::table::shapedefs {

using engine::physics::FixtureRecord;
using engine::physics::Fixtures;

struct ShapeTable {
  std::map<std::string, Fixtures> data;

  // All fixtures of a shape, in list order. An unknown name throws std::out_of_range naming it.
  const Fixtures& get(const std::string& name) const;
  // The id of the k-th fixture (from 1); "" when the shape or fixture does not exist.
  std::string getFixtureId(const std::string& name, int k) const;
};

// A fresh table from the stored data, every coordinate and radius multiplied by scale.
ShapeTable physicsData(float scale = 1.0f);

}  // namespace tiltwick::table::shapedefs
