#pragma once
// The stored outlines behind shapedefs: whole-number points, one material per part.
// Shared by the files that hold the data and the one that turns it into fixture records.
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace tiltwick::table::shapedefs::data {

struct Point {
  int x = 0;
  int y = 0;
};

// Box2D takes at most eight vertices a polygon.
inline constexpr int kMaxPolygonVertices = 8;

// A convex polygon, clockwise on screen (y down). More than eight vertices fail to compile.
struct Polygon {
  std::array<Point, kMaxPolygonVertices> points{};
  int count = 0;

  constexpr Polygon(std::initializer_list<Point> vertices) {
    for (const Point& p : vertices) points[count++] = p;
  }
};

struct Material {
  float density;
  float friction;
  float bounce;
};

// One shape of the table: either polygons or a single circle on the picture's centre.
struct PartOutline {
  const char* name;
  Point centre;  // the picture's centre, in the coordinates the polygons are written in
  Material material;
  std::span<const Polygon> polygons;
  int circleRadius = 0;  // > 0: the shape is this circle and polygons is empty
};

// The walls of the table front art, in content points (shapedefs_walls.cpp).
std::span<const Polygon> tableWalls();

// Every shape the table uses, in the order of the shape list (shapedefs_parts.cpp).
std::vector<PartOutline> partOutlines();

}  // namespace tiltwick::table::shapedefs::data
