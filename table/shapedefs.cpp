/*
 * Turns the stored whole-number outlines into fixture records that physics bodies are built from,
 * and looks them up by shape name. physicsData walks the parts once; each becomes either a single
 * circle or one record per polygon, all carrying the part's material.
 */
#include "table/shapedefs.h"

#include <stdexcept>

#include "table/shapedefs_data.h"

namespace tiltwick::table::shapedefs {
namespace {

FixtureRecord blankRecord(const data::Material& material) {
  FixtureRecord record;
  record.pe_fixture_id = "";
  record.density = material.density;
  record.friction = material.friction;
  record.bounce = material.bounce;
  record.filter = {1, 0xFFFF, 0};
  return record;
}

Fixtures buildFixtures(const data::PartOutline& part, float scale) {
  Fixtures fixtures;
  // A positive radius wins and any polygons are ignored.
  if (part.circleRadius > 0) {
    FixtureRecord circle = blankRecord(part.material);
    circle.radius = scale * static_cast<float>(part.circleRadius);
    fixtures.push_back(std::move(circle));
    return fixtures;
  }
  fixtures.reserve(part.polygons.size());
  for (const data::Polygon& polygon : part.polygons) {
    FixtureRecord record = blankRecord(part.material);
    record.shape.reserve(static_cast<size_t>(polygon.count) * 2);
    for (int i = 0; i < polygon.count; ++i) {
      const data::Point& p = polygon.points[static_cast<size_t>(i)];
      // Coordinates become offsets from the picture's centre before scaling: at scale 2, x 82
      // about centre 123 gives -82.
      record.shape.push_back(scale * static_cast<float>(p.x - part.centre.x));
      record.shape.push_back(scale * static_cast<float>(p.y - part.centre.y));
    }
    fixtures.push_back(std::move(record));
  }
  return fixtures;
}

}  // namespace

// The reference points into this table, so it must not outlive it.
const Fixtures& ShapeTable::get(const std::string& name) const {
  const auto found = data.find(name);
  if (found == data.end()) throw std::out_of_range("no physics shape named \"" + name + "\"");
  return found->second;
}

std::string ShapeTable::getFixtureId(const std::string& name, int k) const {
  const auto found = data.find(name);
  // k is checked before the cast, because a negative number would turn into a huge size_t.
  if (found == data.end() || k < 1 || static_cast<size_t>(k) > found->second.size()) return "";
  return found->second[static_cast<size_t>(k - 1)].pe_fixture_id;
}

ShapeTable physicsData(float scale) {
  ShapeTable table;
  // emplace keeps the first entry if two parts share a name.
  for (const data::PartOutline& part : data::partOutlines())
    table.data.emplace(part.name, buildFixtures(part, scale));
  return table;
}

}  // namespace tiltwick::table::shapedefs
