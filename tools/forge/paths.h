#pragma once
// Path builders for the shapes the art is made of; each starts a new sub-path.
#include <cairo.h>

#include "tools/forge/colour.h"

namespace tiltwick::forge {

// A rectangle in points: left, top, width, height.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A star with `points` tips; the first tip points up when `turn` is 0 (turn in radians).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0);
// A regular polygon with `sides` corners, the first corner straight up when `turn` is 0.
void regularPolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double turn = 0);
// A vertical linear gradient from `top` at y0 to `bottom` at y1, set as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// Fills the current path with the pattern, then releases the pattern.
void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern);
// A soft round glow: `centre` at the middle, fading to nothing at radius r.
void fillGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& centre);

}  // namespace tiltwick::forge
