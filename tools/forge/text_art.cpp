/*
 * Both drawing functions measure the text, derive a size from that and then draw. Fitted text is
 * placed by its ink and drawn as a path, which allows an outline, a shadow and a gradient. Plain
 * lines are placed by baseline and advance width.
 */
#include "tools/forge/text_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/forge/paths.h"

namespace tiltwick::forge {
namespace {

cairo_text_extents_t measure(cairo_t* cr, const Font& font, const std::string& text, double size) {
  font.use(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e;
}

}  // namespace

double drawFittedText(cairo_t* cr, const Font& font, std::string_view textView, Box box,
                      double maxSize, const TextLook& look) {
  const std::string text(textView);
  // Size 100 is only a yardstick: text 250 wide at 100 fits a 200-point space at size 80.
  const cairo_text_extents_t unit = measure(cr, font, text, 100);
  // Room for outline and shadow on all sides: outline 5 with shadow offsets 2 and 3.5 gives 8.5.
  const double pad = look.outlineWidth + std::max(std::abs(look.shadowDx), std::abs(look.shadowDy));
  const double fitW = (box.w - 2 * pad) / unit.width * 100;
  const double fitH = (box.h - 2 * pad) / unit.height * 100;
  const double size = std::min({maxSize, fitW, fitH});
  const cairo_text_extents_t e = measure(cr, font, text, size);
  // The bearings lead from the pen's origin to the ink, so subtracting them centres the visible
  // letters.
  const double x = box.x + (box.w - e.width) / 2 - e.x_bearing;
  const double y = box.y + (box.h - e.height) / 2 - e.y_bearing;

  cairo_save(cr);
  font.use(cr, size);
  if (look.shadow.a > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + look.shadowDx, y + look.shadowDy);
    cairo_text_path(cr, text.c_str());
    setColour(cr, look.shadow);
    if (look.outlineWidth > 0) {
      cairo_set_line_width(cr, look.outlineWidth);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  // Stroked before the fill, which then covers the inner half, so a width of 9 shows as 4.5
  // outside the letters.
  if (look.outlineWidth > 0) {
    setColour(cr, look.outline);
    cairo_set_line_width(cr, look.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
  addStop(fill, 0, look.fillTop);
  addStop(fill, 1, look.fillBottom);
  fillWithPattern(cr, fill);
  cairo_restore(cr);
  return size;
}

void drawTextLine(cairo_t* cr, const Font& font, std::string_view textView, double x,
                  double baseline, double size, Rgba colour, Align align, double maxWidth) {
  const std::string text(textView);
  cairo_text_extents_t e = measure(cr, font, text, size);
  double used = size;
  if (e.x_advance > maxWidth) {
    used = size * maxWidth / e.x_advance;
    e = measure(cr, font, text, used);
  }
  cairo_save(cr);
  font.use(cr, used);
  const double left = align == Align::centre ? x - e.x_advance / 2 : x;
  cairo_new_path(cr);
  cairo_move_to(cr, left, baseline);
  setColour(cr, colour);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

}  // namespace tiltwick::forge
