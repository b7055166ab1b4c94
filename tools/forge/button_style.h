#pragma once
// The one look of every button: a glossy raised body with a dark rim, or the same body
// pressed in (darker, no gloss, sunk by a point).
#include <functional>

#include "tools/forge/canvas.h"
#include "tools/forge/colour.h"
#include "tools/forge/paths.h"

namespace tiltwick::forge {

struct ButtonLook {
  Rgba base;
  bool pressed = false;
  double rimPt = 1.5;
};

// Adds the button's outline to the path of `cr`.
using OutlinePath = std::function<void(cairo_t* cr)>;

// Draws the body inside `bounds`, its outline given by `outline`. The drop shadow needs about
// two points of room below the bounds.
void drawButtonBody(Canvas& canvas, const OutlinePath& outline, Box bounds, const ButtonLook& look);

// How far the face of a pressed button sinks, for icons drawn on it.
inline double pressedSinkPt(bool pressed) { return pressed ? 1.5 : 0; }

}  // namespace tiltwick::forge
