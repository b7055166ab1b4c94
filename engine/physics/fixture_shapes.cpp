/*
 * Fixture records are checked here and turned into plans whose shapes are in metres, ready for
 * Box2D. A polygon is welded, wrapped in its convex hull, checked for area and, if it has too many
 * vertices, cut into a fan; each step relies on the one before. Circles and covering boxes need
 * just a check of their sizes. A bad value throws before any list is returned, so the caller gets
 * a full set of plans or none.
 */
#include "engine/physics/fixture_shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/units.h"

namespace tiltwick::engine::physics {
namespace {

// Below this area (in square metres, about 0.001 square points) Box2D cannot find a centroid.
constexpr double minimumPolygonArea = 1e-6;

struct Vec {
  double x, y;
};

// Twice the signed area of the triangle o, a, b: above 0 for a left turn at a, 0 when the three
// lie on one line. For (0,0), (1,0), (0,1) it is 1.
double cross(Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum; the absolute value makes the winding irrelevant, and fewer than 3 points give 0.
double area(const std::vector<Vec>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec& a = polygon[i];
    const Vec& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// Drops points closer together than Box2D's own welding distance, as Box2D would.
std::vector<Vec> weld(const std::vector<Vec>& points) {
  const double tolerance = 0.5 * b2_linearSlop;
  std::vector<Vec> kept;
  for (const Vec& p : points) {
    const bool unique = std::none_of(kept.begin(), kept.end(), [&](const Vec& k) {
      return (p.x - k.x) * (p.x - k.x) + (p.y - k.y) * (p.y - k.y) <= tolerance * tolerance;
    });
    // Points are compared with the kept ones alone, so the first of a cluster survives and the
    // input order decides which one that is.
    if (unique) kept.push_back(p);
  }
  return kept;
}

// Convex hull without collinear points (monotone chain).
std::vector<Vec> hull(std::vector<Vec> points) {
  // Too few points for a hull go back as they are, for planPolygon to reject by their count.
  if (points.size() < 3) return points;
  std::sort(points.begin(), points.end(), [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec> h(2 * points.size());
  std::size_t k = 0;
  for (const Vec& p : points) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  // The lower chain ended on the last sorted point, so the upper one starts at the point before
  // it. The bound `lower` keeps that last point from being popped.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(h[k - 2], h[k - 1], points[i]) <= 0) --k;
    h[k++] = points[i];
  }
  // The upper chain ends by adding the first point again, so it is cut off. Points all on one line
  // leave 2 here, which planPolygon rejects.
  h.resize(k - 1);
  return h;
}

b2PolygonShape polygonShape(const std::vector<Vec>& piece) {
  std::vector<b2Vec2> vertices;
  for (const Vec& v : piece) vertices.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
  b2PolygonShape shape;
  // Needs 3 to b2_maxPolygonVertices vertices that enclose an area; hull(), fanPieces() and the
  // area checks see to that.
  shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
  return shape;
}

[[noreturn]] void reject(const std::string& where, const std::string& why) {
  throw std::invalid_argument(where + ": " + why);
}

bool finiteNonNegative(float v) { return std::isfinite(v) && v >= 0; }

// Leaves the plan's shape at its default: the caller must set it.
FixturePlan material(const FixtureRecord& record, const std::string& where) {
  if (!finiteNonNegative(record.density)) reject(where, "density must be a number of 0 or more");
  if (!finiteNonNegative(record.friction)) reject(where, "friction must be a number of 0 or more");
  if (!finiteNonNegative(record.bounce)) reject(where, "bounce must be a number of 0 or more");
  FixturePlan plan;
  plan.density = record.density;
  plan.friction = record.friction;
  plan.bounce = record.bounce;
  plan.filter = record.filter;
  plan.isSensor = record.isSensor;
  return plan;
}

b2CircleShape circleShape(float radiusPoints, const std::string& where) {
  if (!std::isfinite(radiusPoints) || radiusPoints <= 0) reject(where, "circle radius must be above 0");
  b2CircleShape circle;
  circle.m_radius = toMetres(radiusPoints);
  return circle;
}

// Splits a convex hull into fan pieces of at most b2_maxPolygonVertices, all sharing its first vertex.
std::vector<std::vector<Vec>> fanPieces(const std::vector<Vec>& h) {
  if (h.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) return {h};
  std::vector<std::vector<Vec>> pieces;
  // A piece is h[0] plus span + 1 neighbours. With a limit of 8 vertices, span is 6, and a hull of
  // 12 gives 0, 1..7 and then 0, 7..11.
  const std::size_t span = b2_maxPolygonVertices - 2;
  for (std::size_t i = 1; i + 1 < h.size();) {
    const std::size_t end = std::min(i + span, h.size() - 1);
    std::vector<Vec> piece{h[0]};
    piece.insert(piece.end(), h.begin() + static_cast<std::ptrdiff_t>(i), h.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    // Box2D cannot take such a sliver; leaving it out loses at most minimumPolygonArea of the
    // outline.
    if (area(piece) > minimumPolygonArea) pieces.push_back(std::move(piece));
    // The next piece starts at this one's last vertex, so the two share an edge and leave no gap.
    i = end;
  }
  return pieces;
}

void planPolygon(const FixtureRecord& record, const std::string& where, std::vector<FixturePlan>& out) {
  const std::vector<float>& c = record.shape;
  if (c.size() % 2 != 0) reject(where, "polygon needs x, y pairs but has an odd number of values");
  std::vector<Vec> points;
  for (std::size_t i = 0; i < c.size(); i += 2) {
    // Checked before hull(), because a NaN would break the ordering that std::sort depends on.
    if (!std::isfinite(c[i]) || !std::isfinite(c[i + 1])) reject(where, "polygon has a value that is not a number");
    points.push_back({toMetres(c[i]), toMetres(c[i + 1])});
  }
  // Vertices may come in any order and winding. The hull also fills in dents, so a concave outline
  // collides as its convex cover.
  const std::vector<Vec> outline = hull(weld(points));
  if (outline.size() < 3 || area(outline) <= minimumPolygonArea)
    reject(where, "polygon encloses no area (fewer than 3 distinct vertices, or all on one line)");
  const FixturePlan base = material(record, where);
  for (const auto& piece : fanPieces(outline)) {
    FixturePlan plan = base;
    plan.shape = polygonShape(piece);
    out.push_back(std::move(plan));
  }
}

}  // namespace

// The reference points into this plan and is good only while the plan lives and its shape is not
// replaced.
const b2Shape& FixturePlan::box2dShape() const {
  return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

std::vector<FixturePlan> planFixtures(const Fixtures& records, const std::string& bodyLabel) {
  std::vector<FixturePlan> plans;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const FixtureRecord& record = records[i];
    const std::string where = bodyLabel + ", fixture " + std::to_string(i + 1);
    if (record.radius && !record.shape.empty()) reject(where, "has both a polygon and a circle radius");
    if (record.radius) {
      FixturePlan plan = material(record, where);
      plan.shape = circleShape(*record.radius, where);
      plans.push_back(std::move(plan));
    } else if (!record.shape.empty()) {
      planPolygon(record, where, plans);
    } else {
      reject(where, "has neither a polygon nor a circle radius");
    }
  }
  return plans;
}

FixturePlan planCoveringFixture(const FixtureRecord& materialRecord, Size size, std::optional<float> circleRadius,
                                const std::string& bodyLabel) {
  const std::string where = bodyLabel + ", covering fixture";
  FixturePlan plan = material(materialRecord, where);
  if (circleRadius) {
    plan.shape = circleShape(*circleRadius, where);
    return plan;
  }
  if (!std::isfinite(size.width) || !std::isfinite(size.height) || size.width <= 0 || size.height <= 0)
    reject(where, "the object has no size to cover");
  b2PolygonShape box;
  // SetAsBox takes half extents about the body's origin: an object of 100 by 40 points passes 50
  // and 20, in metres.
  box.SetAsBox(toMetres(size.width / 2), toMetres(size.height / 2));
  plan.shape = box;
  return plan;
}

}  // namespace tiltwick::engine::physics
