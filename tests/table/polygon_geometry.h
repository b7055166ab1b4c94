#pragma once
// Plane geometry for checking outlines: convex polygons in content points, y down.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/fixture.h"
#include "table/shapedefs.h"

namespace tiltwick::table::test_geometry {

struct Vec {
  double x = 0, y = 0;
};
using Poly = std::vector<Vec>;

inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec a) { return std::hypot(a.x, a.y); }

// A point of a body turned by `turnDeg` (clockwise on screen) and placed at `at`.
inline Vec placed(Vec local, Vec at, double turnDeg) {
  const double t = turnDeg * std::numbers::pi / 180;
  return {at.x + local.x * std::cos(t) - local.y * std::sin(t),
          at.y + local.x * std::sin(t) + local.y * std::cos(t)};
}

inline Poly placed(const Poly& local, Vec at, double turnDeg = 0) {
  Poly out;
  for (const Vec& v : local) out.push_back(placed(v, at, turnDeg));
  return out;
}

inline Poly verticesOf(const engine::physics::FixtureRecord& record) {
  Poly out;
  for (size_t i = 0; i + 1 < record.shape.size(); i += 2)
    out.push_back({record.shape[i], record.shape[i + 1]});
  return out;
}

inline Poly rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Positive for a polygon wound clockwise on screen.
inline double twiceSignedArea(const Poly& p) {
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) sum += cross(p[i], p[(i + 1) % p.size()]);
  return sum;
}

// Every corner turns the same way, clockwise on screen, and none is straight.
inline bool isConvexClockwise(const Poly& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) <= 0) return false;
  return twiceSignedArea(p) > 0;
}

// Inside or on the edge of a convex polygon wound clockwise on screen.
inline bool contains(const Poly& p, Vec q) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[(i + 1) % p.size()] - p[i], q - p[i]) < 0) return false;
  return true;
}

inline double distanceToSegment(Vec q, Vec a, Vec b) {
  const Vec ab = b - a;
  const double len2 = dot(ab, ab);
  const double t = len2 > 0 ? std::clamp(dot(q - a, ab) / len2, 0.0, 1.0) : 0.0;
  return length(q - (a + t * ab));
}

inline bool segmentsCross(Vec a, Vec b, Vec c, Vec d) {
  const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
  const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  return d1 * d2 < 0 && d3 * d4 < 0;
}

// The gap between two convex polygons; 0 when they touch or overlap.
inline double gapBetween(const Poly& a, const Poly& b) {
  for (const Vec& v : a)
    if (contains(b, v)) return 0;
  for (const Vec& v : b)
    if (contains(a, v)) return 0;
  double gap = 1e30;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) {
      const Vec a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
      if (segmentsCross(a0, a1, b0, b1)) return 0;
      gap = std::min({gap, distanceToSegment(a0, b0, b1), distanceToSegment(b0, a0, a1)});
    }
  return gap;
}

// The gap between a convex polygon and a circle; 0 when they overlap.
inline double gapToCircle(const Poly& p, Vec centre, double radius) {
  if (contains(p, centre)) return 0;
  double nearest = 1e30;
  for (size_t i = 0; i < p.size(); ++i)
    nearest = std::min(nearest, distanceToSegment(centre, p[i], p[(i + 1) % p.size()]));
  return std::max(0.0, nearest - radius);
}

// The fixed solid parts of the main table where they stand on screen: the walls, the left wall
// piece and the decoration post.
inline std::vector<Poly> tableSolidsOnScreen() {
  const auto shapes = shapedefs::physicsData(1);
  std::vector<Poly> solids;
  for (const auto& r : shapes.get("main-shape-1")) solids.push_back(placed(verticesOf(r), {300, 512}));
  for (const auto& r : shapes.get("left-bumper")) solids.push_back(placed(verticesOf(r), {123, 608}));
  for (const auto& r : shapes.get("object-1")) solids.push_back(placed(verticesOf(r), {175, 100}, -30));
  return solids;
}

}  // namespace tiltwick::table::test_geometry
