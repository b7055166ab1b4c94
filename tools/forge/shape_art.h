#pragma once
// Draws the table's parts from their collision outlines, so the picture is the body.
#include "engine/physics/fixture.h"
#include "tools/forge/canvas.h"
#include "tools/forge/colour.h"
#include "tools/forge/paths.h"
#include "tools/forge/raster_effects.h"

namespace tiltwick::forge {

using engine::physics::Fixtures;

// Where a shape's centre stands on a canvas, in points, and how far it is turned (degrees,
// clockwise on screen, as the game turns bodies).
struct Placement {
  double x = 0, y = 0, turnDeg = 0;
};

// Adds every solid outline of the shape (sensors left out) to the current path.
void addShapePath(cairo_t* cr, const Fixtures& shape, Placement at);

// The look of a solid part: a vertical gradient over its bounds, then a bevel and a shadow.
struct Material {
  Rgba top, bottom;
  BevelStyle bevel;
  Rgba shadow{0, 0, 0, 0};
  double shadowDx = 0, shadowDy = 0, shadowBlur = 0;
};

// Fills the shape's union with a vertical gradient over its bounds, in one pass.
void fillShape(Canvas& canvas, const Fixtures& shape, Placement at, Rgba top, Rgba bottom);

// Fills the shape's union in one pass (no seams between its polygons) and shades it.
void paintSolid(Canvas& canvas, const Fixtures& shape, Placement at, const Material& material);

// The bounds of the shape's solid outlines at a placement, in points.
Box shapeBounds(const Fixtures& shape, Placement at);

}  // namespace tiltwick::forge
