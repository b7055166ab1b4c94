/*
 * Walks a display tree from the given object down, multiplying transforms on the way, and
 * stretches one box around the corners of every leaf that has a size.
 */
#include "engine/display/content_bounds.h"

#include <algorithm>

namespace tiltwick::engine {

namespace {

void include(std::optional<ContentBounds>& bounds, Point p) {
  if (!bounds) {
    // The first point seeds the box; starting from zeros would wrongly take in the origin.
    bounds = ContentBounds{p.x, p.y, p.x, p.y};
    return;
  }
  bounds->xMin = std::min(bounds->xMin, p.x);
  bounds->yMin = std::min(bounds->yMin, p.y);
  bounds->xMax = std::max(bounds->xMax, p.x);
  bounds->yMax = std::max(bounds->yMax, p.y);
}

void addBounds(const DisplayObject& object, const Affine& toContent,
               std::optional<ContentBounds>& bounds) {
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (std::size_t i = 0; i < group->numChildren(); ++i) {
      const DisplayObject& child = *group->child(i);
      addBounds(child, toContent * child.localTransform(), bounds);
    }
    return;
  }
  const Size size = object.contentSize();
  // A flat object, such as one 10 wide and 0 high, still counts.
  if (size.width <= 0 && size.height <= 0) return;
  const float w = size.width / 2, h = size.height / 2;
  // Turned 90 degrees, a 100 × 20 box spans 20 × 100, so all four corners are needed.
  for (Point corner : {Point{-w, -h}, Point{w, -h}, Point{w, h}, Point{-w, h}})
    include(bounds, toContent.apply(corner));
}

}  // namespace

std::optional<ContentBounds> contentBounds(const DisplayObject& object) {
  std::optional<ContentBounds> bounds;
  addBounds(object, object.contentTransform(), bounds);
  return bounds;
}

}  // namespace tiltwick::engine
