/*
 * Adds outlines to the current cairo path, and sets or fills with gradients. The path builders
 * only append, so a caller may gather several shapes before one fill, and a leftover path is
 * painted along with the next. Patterns are released by the code that uses them: fillWithPattern
 * frees the one it is given, and fillGlow relies on that.
 */
#include "tools/forge/paths.h"

#include <cmath>
#include <numbers>

#include "tools/forge/colour.h"

namespace tiltwick::forge {

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is capped at half the shorter side so the corner arcs cannot overlap: 100 by 20
  // with radius 18 gets 10.
  const double r = std::min(radius, std::min(w, h) / 2);
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Corners lie pi / points apart, with tips at even i and notches at odd i. Five points make
    // ten corners, 36 degrees apart.
    const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void regularPolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < sides; ++i) {
    const double a = turn - std::numbers::pi / 2 + i * 2 * std::numbers::pi / sides;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  // cairo_set_source takes its own reference, so the pattern outlives the release below.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void fillGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& centre) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(glow, 0, centre);
  addStop(glow, 1, withAlpha(centre, 0));
  circlePath(cr, cx, cy, r);
  fillWithPattern(cr, glow);
}

}  // namespace tiltwick::forge
