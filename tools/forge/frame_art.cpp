// The cabinet around the content area: letterbox bleeds on four sides and the two screen caps.
// Each is drawn as one rail whose inner edge meets the content area.
#include <cmath>
#include <numbers>

#include "tools/forge/painters.h"
#include "tools/forge/paths.h"

namespace tiltwick::forge {
namespace {

// A rail `length` long and `depth` deep in its own space: v = 0 is the outer edge, v = depth
// the edge that meets the content area.
void drawRail(cairo_t* cr, double length, double depth, double studEvery) {
  setVerticalGradient(cr, 0, depth, palette::navyDeep, palette::navy);
  cairo_rectangle(cr, 0, 0, length, depth);
  cairo_fill(cr);
  // Gold trim along the inner edge, with a bright line on its top and a dark seam below.
  setVerticalGradient(cr, depth - 7, depth - 1, rgb255(255, 232, 140), palette::goldDeep);
  cairo_rectangle(cr, 0, depth - 7, length, 6);
  cairo_fill(cr);
  setColour(cr, rgb255(255, 250, 220, 0.9));
  cairo_rectangle(cr, 0, depth - 7, length, 1);
  cairo_fill(cr);
  setColour(cr, rgb255(10, 10, 30));
  cairo_rectangle(cr, 0, depth - 1, length, 1);
  cairo_fill(cr);
  // Brass studs along the rail.
  for (double u = studEvery / 2; u < length; u += studEvery) {
    const double v = (depth - 7) / 2;
    cairo_pattern_t* stud = cairo_pattern_create_radial(u - 1.2, v - 1.2, 0.3, u, v, 4.5);
    addStop(stud, 0, rgb255(255, 246, 200));
    addStop(stud, 0.5, palette::gold);
    addStop(stud, 1, rgb255(120, 70, 10));
    circlePath(cr, u, v, 4);
    fillWithPattern(cr, stud);
  }
}

void drawBulb(cairo_t* cr, double x, double y, double r, Rgba glass) {
  fillGlow(cr, x, y, r * 2.4, withAlpha(glass, 0.55));
  cairo_pattern_t* bulb = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  addStop(bulb, 0, palette::white);
  addStop(bulb, 0.5, glass);
  addStop(bulb, 1, shade(glass, -0.35));
  circlePath(cr, x, y, r);
  fillWithPattern(cr, bulb);
}

}  // namespace

void paintBleed(Canvas& canvas, const ArtContext&, int variant) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.widthPt(), h = canvas.heightPt();
  const double pi = std::numbers::pi;
  cairo_save(cr);
  double length = w, depth = h;
  switch (variant) {
    case variant::bleedTop: break;
    case variant::bleedBottom: cairo_translate(cr, w, h); cairo_rotate(cr, pi); break;
    case variant::bleedLeft: cairo_translate(cr, 0, h); cairo_rotate(cr, -pi / 2); length = h; depth = w; break;
    default: cairo_translate(cr, w, 0); cairo_rotate(cr, pi / 2); length = h; depth = w; break;
  }
  drawRail(cr, length, depth, 48);
  cairo_restore(cr);
}

void paintScreenCap(Canvas& canvas, const ArtContext&, int) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.widthPt(), h = canvas.heightPt();
  drawRail(cr, w, h, 1e9);
  // Faint sunburst behind the lights, centred on the inner edge.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h - 7);
  cairo_clip(cr);
  for (int i = 0; i < 24; ++i) {
    const double a0 = std::numbers::pi + i * std::numbers::pi / 24;
    const double a1 = a0 + std::numbers::pi / 48;
    cairo_move_to(cr, w / 2, h);
    cairo_line_to(cr, w / 2 + 700 * std::cos(a0), h + 700 * std::sin(a0));
    cairo_line_to(cr, w / 2 + 700 * std::cos(a1), h + 700 * std::sin(a1));
    cairo_close_path(cr);
  }
  setColour(cr, rgb255(120, 140, 255, 0.07));
  cairo_fill(cr);
  cairo_restore(cr);
  // A row of marquee lights near the content edge, gold and white in turn.
  const int bulbs = 20;
  for (int i = 0; i < bulbs; ++i) {
    const double x = w * (i + 0.5) / bulbs;
    drawBulb(cr, x, h - 22, 5, i % 2 == 0 ? palette::gold : rgb255(255, 250, 235));
  }
  // A chrome line between the lights and the dark.
  setColour(cr, rgb255(180, 190, 230, 0.5));
  cairo_rectangle(cr, 0, h - 40, w, 1.5);
  cairo_fill(cr);
}

}  // namespace tiltwick::forge
