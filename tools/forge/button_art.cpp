// The menus' plain buttons: the wide text button, the level tile, the menu button, the popup
// button and the invisible button of the parental gate. Their labels are drawn by the game.
#include "tools/forge/button_style.h"
#include "tools/forge/painters.h"

namespace tiltwick::forge {
namespace {

OutlinePath rounded(Box b, double radius) {
  return [b, radius](cairo_t* cr) { roundedRectPath(cr, b.x, b.y, b.w, b.h, radius); };
}

}  // namespace

void paintWideButton(Canvas& canvas, const ArtContext&, int variant) {
  const Box b{2, 1.5, canvas.widthPt() - 4, canvas.heightPt() - 5};
  drawButtonBody(canvas, rounded(b, b.h / 2), b,
                 {.base = palette::orange, .pressed = variant == variant::pressed, .rimPt = 2});
}

void paintLevelButton(Canvas& canvas, const ArtContext&, int) {
  const Box b{3, 2.5, canvas.widthPt() - 6, canvas.heightPt() - 7};
  drawButtonBody(canvas, rounded(b, 16), b, {.base = rgb255(255, 222, 110), .rimPt = 2});
  // A lighter inset panel where the number stands.
  cairo_t* cr = canvas.cr();
  roundedRectPath(cr, b.x + 9, b.y + 9, b.w - 18, b.h - 18, 11);
  setColour(cr, rgb255(255, 250, 225, 0.55));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, rgb255(200, 140, 30, 0.7));
  cairo_stroke(cr);
}

void paintMenuButton(Canvas& canvas, const ArtContext&, int variant) {
  const bool pressed = variant == variant::pressed;
  const Box b{3, 2.5, canvas.widthPt() - 6, canvas.heightPt() - 7};
  drawButtonBody(canvas, rounded(b, 12), b, {.base = palette::orange, .pressed = pressed, .rimPt = 2});
  // Three bars: the usual sign for a menu.
  cairo_t* cr = canvas.cr();
  const double sink = pressedSinkPt(pressed);
  for (int i = 0; i < 3; ++i) {
    const double y = b.y + b.h / 2 - 10 + i * 10 + sink;
    roundedRectPath(cr, b.x + b.w / 2 - 17 + 0.6, y - 2.5 + 1.2, 34, 5, 2.5);
    setColour(cr, rgb255(120, 40, 0, 0.5));
    cairo_fill(cr);
    roundedRectPath(cr, b.x + b.w / 2 - 17, y - 2.5, 34, 5, 2.5);
    setColour(cr, palette::white);
    cairo_fill(cr);
  }
}

void paintPopupButton(Canvas& canvas, const ArtContext&, int) {
  const Box b{2, 1.5, canvas.widthPt() - 4, canvas.heightPt() - 5};
  drawButtonBody(canvas, rounded(b, 12), b, {.base = rgb255(225, 228, 236), .rimPt = 1.5});
}

void paintInvisibleButton(Canvas&, const ArtContext&, int) {
  // Left fully transparent: the gate's spots must not show.
}

}  // namespace tiltwick::forge
