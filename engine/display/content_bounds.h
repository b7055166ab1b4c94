#pragma once
// The box an object covers on screen, in content points: its own box through every transform
// above it, and for a group the union of its children's.
#include <optional>

#include "engine/display/display_object.h"

namespace tiltwick::engine {

struct ContentBounds {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// None for an object that covers nothing (a group without children, or an object of no size
// and no children). Hidden objects count: this is where they are, not whether they show.
std::optional<ContentBounds> contentBounds(const DisplayObject& object);

}  // namespace tiltwick::engine
