// Words as pictures on the menu screens: the title logo, the headings and the loading line.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/forge/painters.h"
#include "tools/forge/raster_effects.h"
#include "tools/forge/text_looks.h"

namespace tiltwick::forge {
namespace {

constexpr double pi = std::numbers::pi;

// Painted from back to front: body, rays, ring, edge line and bulbs.
void drawBadge(cairo_t* cr, double cx, double cy, double r) {
  cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r);
  addStop(body, 0, rgb255(80, 100, 210));
  addStop(body, 0.7, palette::navy);
  addStop(body, 1, palette::navyDeep);
  circlePath(cr, cx, cy, r);
  fillWithPattern(cr, body);
  // Sunburst rays.
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  // Stepping by two leaves a gap as wide as each ray, 16 of both. The far corners lie at twice the
  // radius so that the triangles' straight ends fall outside the circle and the clip gives them a
  // round edge.
  for (int i = 0; i < 32; i += 2) {
    const double a0 = i * pi / 16, a1 = (i + 1) * pi / 16;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 2 * r * std::cos(a0), cy + 2 * r * std::sin(a0));
    cairo_line_to(cr, cx + 2 * r * std::cos(a1), cy + 2 * r * std::sin(a1));
    cairo_close_path(cr);
  }
  setColour(cr, rgb255(255, 255, 255, 0.06));
  cairo_fill(cr);
  cairo_restore(cr);
  // Gold ring with lights.
  circlePath(cr, cx, cy, r - 6);
  // Centred 6 points inside the edge, the 12-point line fills the band from r - 12 to r.
  cairo_set_line_width(cr, 12);
  setVerticalGradient(cr, cy - r, cy + r, rgb255(255, 238, 150), palette::goldDeep);
  cairo_stroke(cr);
  circlePath(cr, cx, cy, r);
  cairo_set_line_width(cr, 2);
  setColour(cr, palette::navyDeep);
  cairo_stroke(cr);
  // The bulbs sit on the ring's centre line. Their number must stay even, or two of the same
  // colour would meet where the circle closes.
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * pi / 28;
    const double x = cx + (r - 6) * std::cos(a), y = cy + (r - 6) * std::sin(a);
    cairo_pattern_t* bulb = cairo_pattern_create_radial(x - 1, y - 1, 0, x, y, 4);
    addStop(bulb, 0, palette::white);
    addStop(bulb, 1, i % 2 ? rgb255(255, 120, 60) : rgb255(255, 250, 200));
    circlePath(cr, x, y, 3.6);
    fillWithPattern(cr, bulb);
  }
}

// The tails hang 10 points lower than the band and reach 18 points in behind it, so they must be
// drawn first for the band to hide their inner ends. For a band from x 130 to 370, the left tail
// runs from 148 out to 101.2, with its notch at 119.2.
void drawRibbon(cairo_t* cr, const Font& font, Box b, std::string_view text) {
  const double fold = 18;
  // The tails behind, then the band.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? b.x - fold * 1.6 : b.x + b.w + fold * 1.6;
    const double inner = side == 0 ? b.x + fold : b.x + b.w - fold;
    cairo_move_to(cr, inner, b.y + 10);
    cairo_line_to(cr, x, b.y + 10);
    cairo_line_to(cr, x + (side == 0 ? fold : -fold), b.y + 10 + b.h / 2);
    cairo_line_to(cr, x, b.y + 10 + b.h);
    cairo_line_to(cr, inner, b.y + 10 + b.h);
    cairo_close_path(cr);
    setColour(cr, palette::orangeDeep);
    cairo_fill_preserve(cr);
    setColour(cr, rgb255(90, 24, 0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  roundedRectPath(cr, b.x, b.y, b.w, b.h, 6);
  setVerticalGradient(cr, b.y, b.y + b.h, rgb255(255, 170, 70), palette::orangeDeep);
  cairo_fill_preserve(cr);
  setColour(cr, rgb255(90, 24, 0));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  drawFittedText(cr, font, text, {b.x + 14, b.y + 6, b.w - 28, b.h - 12}, 40, looks::whiteLine(3));
}

}  // namespace

// Everything is gathered on one layer so that the closing shadow follows the joint silhouette and
// no piece casts a shadow on another. The positions are fixed points, not taken from the canvas
// size, so a picture of another size needs them changed.
void paintLogo(Canvas& canvas, const ArtContext& context, int) {
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* cr = layer.cr();
  const double cx = 250, cy = 232, r = 200;
  drawBadge(cr, cx, cy, r);
  // An arc of blocks over the name, as a layout in the editor would start.
  constexpr std::array<int, 5> kIds{2, 4, 6, 9, 11};
  for (size_t i = 0; i < kIds.size(); ++i) {
    // A fresh canvas for each block keeps the pictures apart; it is painted at 62 points and drawn
    // at 46.
    Canvas block(62, 62, kPixelsPerPoint);
    paintBlock(block, context, kIds[i]);
    // The centres lie on a circle of radius 250 around (250, 342): the middle block is at (250,
    // 92), the first at about (143.5, 115.8).
    const double a = -0.44 + 0.22 * static_cast<double>(i);
    const double bx = cx + 250 * std::sin(a), by = cy + 110 - 250 * std::cos(a);
    block.drawInto(cr, bx - 23, by - 23, 46, 46);
  }
  // The ball, rolling in beneath the ribbon.
  for (int i = 3; i >= 1; --i) {
    // The trail is drawn from its far end: the ghost at x 190 has radius 9 and alpha 0.1, the one
    // at 230 has radius 15 and alpha 0.3.
    circlePath(cr, 250 - i * 20, 392 - i * 2, 18 - i * 3);
    setColour(cr, rgb255(255, 255, 255, 0.1 * (4 - i)));
    cairo_fill(cr);
  }
  drawBall(cr, 250, 392, 22);
  // The name, tilted a little, and the ribbon beneath.
  cairo_save(cr);
  // With the origin on the badge's centre, the name turns about that point, its right end rising
  // by some 4 degrees. The restore keeps the ribbon level.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.07);
  drawFittedText(cr, context.font, "Tiltwick", {-240, -72, 480, 128}, 130, looks::goldTitle(9));
  cairo_restore(cr);
  drawRibbon(cr, context.font, {130, 300, 240, 48}, "BLOCK PINBALL");
  shadowBelow(layer, alphaOf(layer), 3, 6, 8, rgb255(0, 0, 40, 0.45));
  canvas.composite(layer);
}

void paintHeading(Canvas& canvas, const ArtContext& context, int variant) {
  // Any variant other than headingHelp gives the levels heading.
  const std::string_view text = variant == variant::headingHelp ? "HELP" : "LEVELS";
  drawFittedText(canvas.cr(), context.font, text, {4, 3, canvas.widthPt() - 8, canvas.heightPt() - 6}, 60,
                 looks::goldTitle(5));
}

void paintLoadingText(Canvas& canvas, const ArtContext& context, int) {
  drawFittedText(canvas.cr(), context.font, "LOADING...", {20, 10, canvas.widthPt() - 40, canvas.heightPt() - 20},
                 80, looks::goldTitle(6));
}

}  // namespace tiltwick::forge
