// Round buttons with a white sign: home, help, sound on and off, the editor's play button and
// the two big flipper buttons.
#include <cmath>
#include <numbers>

#include "tools/forge/button_style.h"
#include "tools/forge/painters.h"
#include "tools/forge/text_art.h"

namespace tiltwick::forge {
namespace {

constexpr double pi = std::numbers::pi;

// Centre and radius in points; the signs are sized and placed from it.
struct Disc {
  double cx, cy, r;
};

// A round button body filling the canvas, leaving room for its shadow.
Disc drawRoundBody(Canvas& canvas, Rgba base, bool pressed, double rimPt) {
  // Sizes come from the width alone. A 50-point canvas gives centre (25, 24) and radius 22.5, so
  // the disc spans 1.5 to 46.5 down the canvas and leaves 3.5 points below it.
  const double s = canvas.widthPt();
  const Disc d{s / 2, s / 2 - 1, s / 2 - 2.5};
  drawButtonBody(canvas, [d](cairo_t* cr) { circlePath(cr, d.cx, d.cy, d.r); },
                 {d.cx - d.r, d.cy - d.r, 2 * d.r, 2 * d.r}, {.base = base, .pressed = pressed, .rimPt = rimPt});
  // The body gets the resting centre and the press flag; the sign needs the lowered centre to move
  // down with it.
  return {d.cx, d.cy + pressedSinkPt(pressed), d.r};
}

// Fills the current path white over a soft dark copy, so signs read on any colour; with a
// stroke width, also strokes it (round joins), which rounds the corners.
void fillSign(cairo_t* cr, double strokeWidth = 0) {
  // Both coats need the path, and cairo_fill uses it up, so a copy is kept and freed at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  auto paint = [&](Rgba colour) {
    setColour(cr, colour);
    if (strokeWidth > 0) {
      cairo_set_line_width(cr, strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 0.6, 1.2);
  // cairo_save does not cover the path, so the original has to be dropped or it would be filled
  // along with its shifted copy.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  paint(rgb255(60, 20, 0, 0.45));
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  paint(palette::white);
  cairo_path_destroy(path);
}

void speakerPath(cairo_t* cr, double cx, double cy, double u) {
  cairo_move_to(cr, cx - 0.95 * u, cy - 0.32 * u);
  cairo_line_to(cr, cx - 0.5 * u, cy - 0.32 * u);
  cairo_line_to(cr, cx - 0.02 * u, cy - 0.78 * u);
  cairo_line_to(cr, cx - 0.02 * u, cy + 0.78 * u);
  cairo_line_to(cr, cx - 0.5 * u, cy + 0.32 * u);
  cairo_line_to(cr, cx - 0.95 * u, cy + 0.32 * u);
  cairo_close_path(cr);
}

// Strokes the current path white over a soft dark copy, as fillSign does for areas.
void strokeAsSign(cairo_t* cr, double width) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_save(cr);
  // The shift is needed only while the copy is appended: cairo stores the points already
  // transformed, so they stay shifted after the restore.
  cairo_translate(cr, 0.6, 1.2);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_restore(cr);
  setColour(cr, rgb255(60, 20, 0, 0.45));
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  setColour(cr, palette::white);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
}

// One outline runs round roof, walls and doorway, so the doorway stays unpainted and shows the
// button's colour.
void drawHome(cairo_t* cr, Disc d) {
  const double u = d.r * 0.55;
  cairo_move_to(cr, d.cx, d.cy - 1.0 * u);
  cairo_line_to(cr, d.cx + 1.0 * u, d.cy - 0.05 * u);
  cairo_line_to(cr, d.cx + 0.7 * u, d.cy - 0.05 * u);
  cairo_line_to(cr, d.cx + 0.7 * u, d.cy + 0.85 * u);
  cairo_line_to(cr, d.cx + 0.2 * u, d.cy + 0.85 * u);
  cairo_line_to(cr, d.cx + 0.2 * u, d.cy + 0.3 * u);
  cairo_line_to(cr, d.cx - 0.2 * u, d.cy + 0.3 * u);
  cairo_line_to(cr, d.cx - 0.2 * u, d.cy + 0.85 * u);
  cairo_line_to(cr, d.cx - 0.7 * u, d.cy + 0.85 * u);
  cairo_line_to(cr, d.cx - 0.7 * u, d.cy - 0.05 * u);
  cairo_line_to(cr, d.cx - 1.0 * u, d.cy - 0.05 * u);
  cairo_close_path(cr);
  fillSign(cr);
}

void drawSound(cairo_t* cr, Disc d, bool on) {
  const double u = d.r * 0.6;
  // The small shift left balances the sign: the speaker then starts 1.0 u left of the disc's
  // centre and the cross for sound off ends 1.0 u right of it.
  const double cx = d.cx - 0.05 * u;
  speakerPath(cr, cx, d.cy, u);
  fillSign(cr);
  if (on) {
    for (int i = 1; i <= 2; ++i) {
      cairo_new_path(cr);
      // The radii come to 0.72 u and 1.06 u. The path is emptied first because cairo_arc draws a
      // line from any current point.
      cairo_arc(cr, cx + 0.05 * u, d.cy, u * (0.38 + 0.34 * i), -0.9, 0.9);
      strokeAsSign(cr, u * 0.17);
    }
  } else {
    cairo_new_path(cr);
    // Both strokes of the cross share one path, so the half-clear shadow is laid once and is not
    // darker where they meet.
    cairo_move_to(cr, cx + 0.3 * u, d.cy - 0.4 * u);
    cairo_line_to(cr, cx + 1.05 * u, d.cy + 0.4 * u);
    cairo_move_to(cr, cx + 1.05 * u, d.cy - 0.4 * u);
    cairo_line_to(cr, cx + 0.3 * u, d.cy + 0.4 * u);
    strokeAsSign(cr, u * 0.2);
  }
}

void drawHelp(cairo_t* cr, const Font& font, Disc d) {
  TextLook look{.fillTop = palette::white, .fillBottom = palette::white,
                .shadow = rgb255(60, 20, 0, 0.45), .shadowDx = 0.6, .shadowDy = 1.2};
  drawFittedText(cr, font, "?", {d.cx - d.r * 0.6, d.cy - d.r * 0.62, d.r * 1.2, d.r * 1.24}, 60, look);
}

// The flipper sign: a bar tilted up toward the outside, with an arrow showing its swing.
void drawFlipperSign(cairo_t* cr, Disc d, bool right) {
  cairo_save(cr);
  cairo_translate(cr, d.cx, d.cy);
  // Everything below is laid out for the left button, about the disc's centre. The negative scale
  // mirrors it for the right one: the pivot at -0.95 u lands at +0.95 u.
  if (right) cairo_scale(cr, -1, 1);
  const double u = d.r * 0.5;
  // The swing: an arc arrow over the bar.
  cairo_new_path(cr);
  cairo_arc(cr, 0.55 * u, 0.55 * u, 1.25 * u, pi + 0.25, pi + 1.2);
  strokeAsSign(cr, 0.2 * u);
  // The arc ends at about (0.10 u, -0.62 u). The head is built from that end and its point lies
  // 0.42 u further in, so a change to the arc's end angle has to be made here too.
  const double a = pi + 1.2;
  const double tipX = 0.55 * u + 1.25 * u * std::cos(a), tipY = 0.55 * u + 1.25 * u * std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, tipX + 0.42 * u, tipY + 0.05 * u);
  cairo_line_to(cr, tipX - 0.1 * u, tipY - 0.32 * u);
  cairo_line_to(cr, tipX - 0.05 * u, tipY + 0.38 * u);
  cairo_close_path(cr);
  fillSign(cr);
  // The flipper, pivot on the outside, tip toward the middle.
  cairo_new_path(cr);
  cairo_move_to(cr, -0.95 * u, 0.55 * u);
  cairo_line_to(cr, 0.85 * u, 0.95 * u);
  strokeAsSign(cr, 0.34 * u);
  circlePath(cr, -0.95 * u, 0.55 * u, 0.3 * u);
  fillSign(cr);
  cairo_restore(cr);
}

}  // namespace

void paintRoundIconButton(Canvas& canvas, const ArtContext& context, int variant) {
  const Disc d = drawRoundBody(canvas, palette::orange, false, 1.5);
  cairo_t* cr = canvas.cr();
  switch (variant) {
    case variant::home: drawHome(cr, d); break;
    case variant::help: drawHelp(cr, context.font, d); break;
    case variant::soundOn: drawSound(cr, d, true); break;
    // Any variant without a case of its own gets the muted speaker.
    default: drawSound(cr, d, false); break;
  }
}

void paintCloseEditButton(Canvas& canvas, const ArtContext&, int variant) {
  const Disc d = drawRoundBody(canvas, palette::green, variant == variant::pressed, 1.5);
  // Play: closing the editor starts the game.
  cairo_t* cr = canvas.cr();
  const double u = d.r * 0.5;
  cairo_new_path(cr);
  cairo_move_to(cr, d.cx - 0.5 * u, d.cy - 0.8 * u);
  cairo_line_to(cr, d.cx + 0.85 * u, d.cy);
  cairo_line_to(cr, d.cx - 0.5 * u, d.cy + 0.8 * u);
  cairo_close_path(cr);
  fillSign(cr, 0.3 * u);
}

void paintFlipperButton(Canvas& canvas, const ArtContext&, int variant) {
  // One number carries two choices: half of it, rounded down, is the side and the remainder is the
  // press, so 2 and 3 are the same side and differ in the press.
  const bool right = variant / 2 == variant::right;
  const bool pressed = variant % 2 == variant::pressed;
  cairo_t* cr = canvas.cr();
  const double s = canvas.widthPt();
  // A chrome bezel round the arcade button.
  const double cx = s / 2, cy = s / 2 - 1, outer = s / 2 - 3;
  {
    Canvas bezel(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
    cairo_t* b = bezel.cr();
    circlePath(b, cx, cy, outer);
    setVerticalGradient(b, cy - outer, cy + outer, rgb255(250, 252, 255), rgb255(96, 104, 128));
    cairo_fill_preserve(b);
    cairo_set_line_width(b, 1.5);
    setColour(b, rgb255(40, 44, 70));
    cairo_stroke(b);
    circlePath(b, cx, cy, outer - 8);
    setVerticalGradient(b, cy - outer, cy + outer, rgb255(60, 64, 90), rgb255(200, 206, 224));
    cairo_fill(b);
    shadowBelow(bezel, alphaOf(bezel), 0, 2, 2, rgb255(0, 0, 30, 0.5));
    canvas.composite(bezel);
  }
  const double r = outer - 10;
  // At 120 points the rim's radius is 57, the hollow's 49 and the dome's 47. A press lowers the
  // dome by 2.5, so it covers the 2-point gap below and 0.5 of the rim.
  const double sink = pressed ? 2.5 : 0;
  Canvas dome(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* dc = dome.cr();
  const Rgba red = palette::rubberRed;
  circlePath(dc, cx, cy + sink, r);
  cairo_pattern_t* fill = cairo_pattern_create_radial(cx - r * 0.3, cy + sink - r * 0.35, r * 0.1, cx, cy + sink, r);
  addStop(fill, 0, pressed ? shade(red, -0.1) : shade(red, 0.45));
  addStop(fill, 0.7, pressed ? shade(red, -0.35) : red);
  addStop(fill, 1, shade(red, -0.55));
  fillWithPattern(dc, fill);
  if (!pressed) {
    cairo_save(dc);
    cairo_translate(dc, cx, cy - r * 0.45);
    cairo_scale(dc, r * 0.62, r * 0.36);
    circlePath(dc, 0, 0, 1);
    // The ellipse keeps its stretched shape after the restore, while the gradient is given in
    // plain points. It spans 0.81 r to 0.09 r above the centre, close to the fade's own range.
    cairo_restore(dc);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - r * 0.8, 0, cy - r * 0.1);
    addStop(gloss, 0, rgb255(255, 255, 255, 0.6));
    addStop(gloss, 1, rgb255(255, 255, 255, 0));
    fillWithPattern(dc, gloss);
  }
  canvas.composite(dome);
  drawFlipperSign(cr, {cx, cy + sink, r}, right);
}

}  // namespace tiltwick::forge
