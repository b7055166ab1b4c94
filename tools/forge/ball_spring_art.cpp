// The chrome ball and the plunger's coil spring: round metal, drawn with gradients alone.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forge/painters.h"
#include "tools/forge/paths.h"

namespace tiltwick::forge {

void drawBall(cairo_t* cr, double cx, double cy, double radius) {
  const double r = radius;
  // Body: lit from the top left, falling off to a dark rim.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0, cx - r * 0.2, cy - r * 0.2, r * 1.3);
  addStop(body, 0, rgb255(255, 255, 255));
  addStop(body, 0.22, rgb255(222, 230, 242));
  addStop(body, 0.6, rgb255(136, 146, 168));
  addStop(body, 1, rgb255(40, 46, 68));
  circlePath(cr, cx, cy, r);
  fillWithPattern(cr, body);
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  // The blue playfield mirrored in the lower half.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.62);
  cairo_scale(cr, r * 0.9, r * 0.45);
  fillGlow(cr, 0, 0, 1, withAlpha(palette::playfield, 0.7));
  cairo_restore(cr);
  // The horizon of the room, a soft dark band just below the middle, as chrome shows it.
  cairo_pattern_t* horizon = cairo_pattern_create_linear(0, cy - r * 0.05, 0, cy + r * 0.4);
  addStop(horizon, 0, rgb255(20, 24, 50, 0));
  addStop(horizon, 0.35, rgb255(20, 24, 50, 0.35));
  addStop(horizon, 1, rgb255(20, 24, 50, 0));
  cairo_set_source(cr, horizon);
  cairo_paint(cr);
  cairo_pattern_destroy(horizon);
  // A sharp specular spot.
  cairo_pattern_t* spot = cairo_pattern_create_radial(cx - r * 0.36, cy - r * 0.4, 0, cx - r * 0.36, cy - r * 0.4, r * 0.3);
  addStop(spot, 0, rgb255(255, 255, 255, 1));
  addStop(spot, 0.45, rgb255(255, 255, 255, 0.9));
  addStop(spot, 1, rgb255(255, 255, 255, 0));
  cairo_set_source(cr, spot);
  cairo_paint(cr);
  cairo_pattern_destroy(spot);
  cairo_restore(cr);
  circlePath(cr, cx, cy, r - 0.4);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, rgb255(30, 34, 60, 0.7));
  cairo_stroke(cr);
}

void paintBall(Canvas& canvas, const ArtContext& context, int) {
  const auto& record = context.shapes.get("ball-1").front();
  const double r = record.radius.value_or(19.0f);
  const double c = canvas.widthPt() / 2;
  // A soft contact shadow in the margin outside the collision circle.
  {
    Canvas shadow(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
    circlePath(shadow.cr(), c, c, r);
    setColour(shadow.cr(), palette::ink);
    cairo_fill(shadow.cr());
    shadowBelow(canvas, alphaOf(shadow), 1.5, 2.5, 2, rgb255(6, 10, 40, 0.35));
  }
  drawBall(canvas.cr(), c, c, r);
}

void drawSpring(cairo_t* cr, Box box) {
  const int coils = 9;
  const double pitch = box.h / coils;
  const double cx = box.x + box.w / 2;
  const double halfW = box.w / 2 - 1.5;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Back strands first, darker, then the front strands over them.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < coils; ++i) {
      const double y = box.y + pitch * (i + 0.5);
      const double rise = pitch * 0.45;
      if (pass == 0) {
        cairo_move_to(cr, cx - halfW, y + rise / 2);
        cairo_curve_to(cr, cx - halfW * 0.4, y - rise * 0.9, cx + halfW * 0.4, y - rise * 0.9, cx + halfW, y - rise / 2);
        cairo_set_line_width(cr, 3.2);
        setColour(cr, rgb255(70, 76, 96));
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, cx + halfW, y - rise / 2);
        cairo_curve_to(cr, cx + halfW * 0.4, y + rise * 1.2, cx - halfW * 0.4, y + rise * 1.2, cx - halfW, y + rise * 1.5);
        cairo_set_line_width(cr, 3.6);
        setColour(cr, rgb255(40, 44, 62));
        cairo_stroke_preserve(cr);
        cairo_pattern_t* shine = cairo_pattern_create_linear(cx - halfW, 0, cx + halfW, 0);
        addStop(shine, 0, rgb255(150, 158, 178));
        addStop(shine, 0.35, palette::white);
        addStop(shine, 1, rgb255(130, 138, 160));
        cairo_set_source(cr, shine);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_pattern_destroy(shine);
      }
    }
  }
  cairo_restore(cr);
}

void paintSpring(Canvas& canvas, const ArtContext&, int) {
  drawSpring(canvas.cr(), {0, 0, canvas.widthPt(), canvas.heightPt()});
}

}  // namespace tiltwick::forge
