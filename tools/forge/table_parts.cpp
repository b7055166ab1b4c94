// The table's solid parts, each filled from its collision outline and shaded as one raised piece.
#include <algorithm>

#include "tools/forge/painters.h"
#include "tools/forge/paths.h"

namespace tiltwick::forge {
namespace {

// The one material that drawWalls takes apart field by field; the others go whole to paintSolid.
const Material kWall{
    .top = rgb255(58, 70, 170),
    .bottom = rgb255(28, 32, 96),
    .bevel = {.depthPt = 7, .highlight = 0.55, .shadow = 0.65, .rimPt = 1.5, .rim = palette::gold},
    .shadow = rgb255(6, 10, 40, 0.45),
    .shadowDx = 3,
    .shadowDy = 5,
    .shadowBlur = 7,
};

const Material kBumper{
    .top = rgb255(64, 78, 182),
    .bottom = rgb255(30, 34, 104),
    .bevel = {.depthPt = 6, .highlight = 0.6, .shadow = 0.6, .rimPt = 2.5, .rim = palette::rubberRed},
    .shadow = rgb255(6, 10, 40, 0.45),
    .shadowDx = 3,
    .shadowDy = 5,
    .shadowBlur = 6,
};

// The shadow lies about half as far off as that of the walls and bumper, so the flippers seem to
// sit lower.
const Material kFlipper{
    .top = rgb255(255, 255, 255),
    .bottom = rgb255(206, 212, 228),
    .bevel = {.depthPt = 4, .highlight = 0.7, .shadow = 0.5, .rimPt = 2.5, .rim = palette::rubberRed},
    .shadow = rgb255(6, 10, 40, 0.4),
    .shadowDx = 1.5,
    .shadowDy = 2.5,
    .shadowBlur = 2.5,
};

const Material kPost{
    .top = rgb255(255, 224, 110),
    .bottom = rgb255(230, 150, 30),
    .bevel = {.depthPt = 3, .highlight = 0.7, .shadow = 0.5, .rimPt = 1.2, .rim = rgb255(150, 80, 10)},
    .shadow = rgb255(6, 10, 40, 0.4),
    .shadowDx = 1.5,
    .shadowDy = 2,
    .shadowBlur = 2,
};

const Material kRoundPost{
    .top = rgb255(255, 120, 90),
    .bottom = rgb255(196, 36, 48),
    .bevel = {.depthPt = 4, .highlight = 0.7, .shadow = 0.55, .rimPt = 2.5, .rim = palette::gold},
    .shadow = rgb255(6, 10, 40, 0.4),
    .shadowDx = 1.5,
    .shadowDy = 2,
    .shadowBlur = 1.5,
};

// Fine diagonal grain, clipped to the walls, so the cabinet reads as a painted surface.
void wallGrain(Canvas& canvas, const Fixtures& shape, Placement at) {
  // A cairo clip can only be narrowed, so the save and restore are what lift it again for later
  // drawing on the same layer.
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  addShapePath(cr, shape, at);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, rgb255(255, 255, 255, 0.05));
  // The lines fall at 45 degrees, so they must start left of the picture to reach its lower left
  // corner. On a 600 by 1024 canvas the first runs from (-1024, 0) to (0, 1024). Starts 9 points
  // apart leave about 6.4 points between lines.
  const double span = canvas.widthPt() + canvas.heightPt();
  for (double d = -canvas.heightPt(); d < span; d += 9) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + canvas.heightPt(), canvas.heightPt());
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// Does by hand what the other parts leave to paintSolid, because the grain must go on after the
// fill and before the bevel. The separate layer matters too: paintCabinetFront has already drawn
// other parts on the canvas, and the bevel and shadow must follow the walls' alpha alone.
void drawWalls(Canvas& canvas, const ArtContext& context, Placement at) {
  const Fixtures& walls = context.shapes.get("main-shape-1");
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  fillShape(layer, walls, at, kWall.top, kWall.bottom);
  wallGrain(layer, walls, at);
  applyBevel(layer, kWall.bevel);
  shadowBelow(layer, alphaOf(layer), kWall.shadowDx, kWall.shadowDy, kWall.shadowBlur, kWall.shadow);
  canvas.composite(layer);
}

void drawLeftBumper(Canvas& canvas, const ArtContext& context, Placement at) {
  paintSolid(canvas, context.shapes.get("left-bumper"), at, kBumper);
}

void drawPost(Canvas& canvas, const ArtContext& context, Placement at) {
  paintSolid(canvas, context.shapes.get("object-1"), at, kPost);
}

// The star goes straight onto the canvas after paintSolid, so it stays flat and unbevelled. It is
// centred on the placed outline's bounds, not on the placement point, which need not be the middle
// of the shape.
void drawRoundPost(Canvas& canvas, const ArtContext& context, Placement at) {
  const Fixtures& shape = context.shapes.get("object-6");
  paintSolid(canvas, shape, at, kRoundPost);
  // A white star on the cap, kept inside the outline.
  const Box b = shapeBounds(shape, at);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  addShapePath(cr, shape, at);
  cairo_clip(cr);
  // The smaller side sets the size: bounds of 40 by 50 give an outer radius of 11.2 and an inner
  // one of about 5.
  const double r = std::min(b.w, b.h) * 0.28;
  starPath(cr, b.x + b.w / 2, b.y + b.h / 2, r, r * 0.45, 5);
  setColour(cr, rgb255(255, 255, 255, 0.92));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The cap is centred on the placement point itself and ignores the turn, so its highlight stays at
// the upper left whatever the flipper's angle.
void drawFlipper(Canvas& canvas, const ArtContext& context, bool right, Placement at) {
  paintSolid(canvas, context.shapes.get(right ? "paddle-right" : "paddle-left"), at, kFlipper);
  // The pivot: a chrome cap where the flipper hangs on its anchor.
  cairo_t* cr = canvas.cr();
  // The inner circle sits 1.5 points up and left of the outer one, which moves the bright spot off
  // centre.
  cairo_pattern_t* cap = cairo_pattern_create_radial(at.x - 1.5, at.y - 1.5, 0.5, at.x, at.y, 6);
  addStop(cap, 0, palette::white);
  addStop(cap, 0.6, palette::chrome);
  addStop(cap, 1, rgb255(90, 100, 120));
  circlePath(cr, at.x, at.y, 5.5);
  cairo_set_source(cr, cap);
  // The path is kept for the rim stroke below. The context holds its own reference to the pattern,
  // so it can be destroyed right away.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(cap);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, rgb255(60, 60, 80, 0.8));
  cairo_stroke(cr);
}

// The sled, rod and cap are painted over one another through a single clip to the outline. The
// clip belongs to the layer and ends with it, leaving the canvas unclipped. The gradients and
// rectangles follow the bounds' axes, so they suit an upright plunger.
void drawPlunger(Canvas& canvas, const ArtContext& context, Placement at) {
  const Fixtures& shape = context.shapes.get("pull");
  const Box b = shapeBounds(shape, at);
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* cr = layer.cr();
  addShapePath(cr, shape, at);
  cairo_clip(cr);
  // The sled: dark steel, rounded across its width.
  cairo_pattern_t* steel = cairo_pattern_create_linear(b.x, 0, b.x + b.w, 0);
  addStop(steel, 0, rgb255(40, 44, 60));
  addStop(steel, 0.35, rgb255(120, 128, 150));
  addStop(steel, 0.6, rgb255(80, 86, 108));
  addStop(steel, 1, rgb255(30, 32, 46));
  cairo_set_source(cr, steel);
  cairo_paint(cr);
  cairo_pattern_destroy(steel);
  // The chrome rod down the middle, under the spring.
  cairo_pattern_t* rod = cairo_pattern_create_linear(b.x + b.w / 2 - 5, 0, b.x + b.w / 2 + 5, 0);
  addStop(rod, 0, rgb255(110, 118, 136));
  addStop(rod, 0.4, palette::white);
  addStop(rod, 1, rgb255(90, 96, 116));
  cairo_rectangle(cr, b.x + b.w / 2 - 5, b.y, 10, b.h);
  fillWithPattern(cr, rod);
  // The red rubber cap the ball rests on.
  setVerticalGradient(cr, b.y, b.y + 15, rgb255(255, 110, 96), rgb255(180, 24, 36));
  cairo_rectangle(cr, b.x, b.y, b.w, 15);
  cairo_fill(cr);
  // Coming after all three paints, the bevel shades them as one piece.
  applyBevel(layer, {.depthPt = 3, .highlight = 0.6, .shadow = 0.6});
  canvas.composite(layer);
}

}  // namespace tiltwick::forge
