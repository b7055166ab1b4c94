/*
 * Works out distances and directions from plain coordinates, and visibility from an object's
 * bounds in content space. The object overloads read x and y as they stand and apply no transform,
 * whereas offScreen goes through contentBounds or contentTransform.
 */
#include "libs/common/object_geometry.h"

#include <cmath>
#include <numbers>

#include "engine/display/content_bounds.h"

namespace tiltwick::libs::common {

namespace {

engine::Point positionOf(const engine::DisplayObject& object) { return {object.x(), object.y()}; }

}  // namespace

double distanceBetween(double a, double b) { return std::abs(b - a); }

double distanceBetweenObjects(engine::Point a, engine::Point b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double distanceBetweenObjects(const engine::DisplayObject& a, const engine::DisplayObject& b) {
  return distanceBetweenObjects(positionOf(a), positionOf(b));
}

double angleBetween(engine::Point a, engine::Point b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  if (dx == 0 && dy == 0) return 0;  // no direction: say "right" rather than NaN
  double t = 0;
  // A vertical direction is settled apart, since dy / dx would divide by zero.
  if (dx == 0) {
    t = dy > 0 ? 90 : -90;
  } else {
    t = std::atan(dy / dx) * 180 / std::numbers::pi;
  }
  // The arctangent cannot tell a direction from its opposite, so a target to the left needs half a
  // turn. From (0, 0) to (-1, 1) the slope gives -45, and the result is -225, the same direction
  // as 135.
  return a.x > b.x ? t - 180 : t;
}

double angleBetween(const engine::DisplayObject& a, const engine::DisplayObject& b) {
  return angleBetween(positionOf(a), positionOf(b));
}

bool offScreen(const engine::DisplayObject& object, const engine::Letterbox& screen) {
  auto bounds = engine::contentBounds(object);
  if (!bounds) {
    const engine::Point at = object.contentTransform().apply(object.referenceOffset());
    // A box of zero size lets the point go through the same edge tests as a real box.
    bounds = engine::ContentBounds{at.x, at.y, at.x, at.y};
  }
  const engine::ContentRect visible = screen.visibleContent();
  const float left = visible.x, top = visible.y;
  const float right = visible.x + visible.width, bottom = visible.y + visible.height;
  return bounds->xMax < left || bounds->yMax < top || bounds->xMin > right || bounds->yMin > bottom;
}

}  // namespace tiltwick::libs::common
