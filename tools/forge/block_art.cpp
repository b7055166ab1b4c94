// The editor's palette and the placed blocks: 26 glossy tiles, each with its own colour and
// mark, the eraser, and the faint empty square of the grid.
#include <array>

#include "tools/forge/block_symbols.h"
#include "tools/forge/painters.h"
#include "tools/forge/paths.h"
#include "tools/forge/raster_effects.h"

namespace tiltwick::forge {
namespace {

// One row of kBlocks, whose position there decides which palette id it belongs to.
struct BlockDesign {
  Rgba colour;
  Symbol symbol;
  bool darkInk;  // light tiles carry a dark mark
};

// Palette ids 2 to 27 in order.
constexpr std::array<BlockDesign, 26> kBlocks{{
    {rgb255(222, 48, 48), Symbol::dot, false},
    {rgb255(246, 128, 28), Symbol::square, false},
    {rgb255(252, 212, 44), Symbol::triangle, true},
    {rgb255(150, 212, 52), Symbol::diamond, true},
    {rgb255(36, 168, 78), Symbol::star, false},
    {rgb255(18, 170, 160), Symbol::heart, false},
    {rgb255(60, 200, 240), Symbol::plus, true},
    {rgb255(40, 88, 222), Symbol::cross, false},
    {rgb255(92, 60, 204), Symbol::ring, false},
    {rgb255(152, 58, 202), Symbol::hexagon, false},
    {rgb255(222, 56, 170), Symbol::crescent, false},
    {rgb255(252, 148, 186), Symbol::bolt, true},
    {rgb255(150, 90, 48), Symbol::arrowUp, false},
    {rgb255(140, 22, 42), Symbol::twoDots, false},
    {rgb255(255, 184, 124), Symbol::threeDots, true},
    {rgb255(232, 172, 20), Symbol::fourDots, true},
    {rgb255(124, 134, 30), Symbol::hStripes, false},
    {rgb255(20, 112, 62), Symbol::vStripes, false},
    {rgb255(10, 112, 132), Symbol::diagonalStripes, false},
    {rgb255(184, 156, 255), Symbol::checker, true},
    {rgb255(30, 50, 150), Symbol::chevron, false},
    {rgb255(112, 30, 150), Symbol::target, false},
    {rgb255(200, 40, 90), Symbol::clover, false},
    {rgb255(130, 140, 152), Symbol::hourglass, false},
    {rgb255(232, 236, 242), Symbol::zigzag, true},
    {rgb255(52, 52, 62), Symbol::frame, false},
}};

// Measured on a 62-point tile and scaled with the canvas. It leaves room for the outlines, which
// are centred on the path: the widest, 1.6 points, reaches 0.8 outwards.
constexpr double kInsetPt = 1.5;

// The raised glossy tile every block stands on; sizes scale with the canvas.
void drawTile(Canvas& canvas, Rgba colour) {
  // The width stands for both sides, so the canvas has to be square.
  const double s = canvas.widthPt();
  const double inset = kInsetPt * s / 62;
  const double corner = 9 * s / 62;
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* cr = layer.cr();
  roundedRectPath(cr, inset, inset, s - 2 * inset, s - 2 * inset, corner);
  setVerticalGradient(cr, inset, s - inset, shade(colour, 0.22), shade(colour, -0.22));
  cairo_fill(cr);
  // Applied while the layer holds nothing but the filled tile, so the gloss and outline drawn
  // afterwards are not bevelled.
  applyBevel(layer, {.depthPt = 5 * s / 62, .highlight = 0.55, .shadow = 0.55});
  // Gloss: a soft white sheen over the upper half.
  cairo_save(cr);
  roundedRectPath(cr, inset, inset, s - 2 * inset, s - 2 * inset, corner);
  // The ellipse below is wider than the tile, 0.52 of the canvas to each side of the middle, so
  // without the clip it would spill over the edges.
  cairo_clip(cr);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, inset, 0, s * 0.55);
  addStop(gloss, 0, rgb255(255, 255, 255, 0.5));
  addStop(gloss, 1, rgb255(255, 255, 255, 0));
  cairo_save(cr);
  cairo_translate(cr, s / 2, s * 0.16);
  cairo_scale(cr, s * 0.52, s * 0.3);
  circlePath(cr, 0, 0, 1);
  // Cairo keeps the current path across a restore, so the circle stays stretched into an ellipse
  // while the gradient is applied in unscaled points.
  cairo_restore(cr);
  fillWithPattern(cr, gloss);
  cairo_restore(cr);
  roundedRectPath(cr, inset, inset, s - 2 * inset, s - 2 * inset, corner);
  cairo_set_line_width(cr, 1.2 * s / 62);
  setColour(cr, withAlpha(shade(colour, -0.65), 0.9));
  cairo_stroke(cr);
  canvas.composite(layer);
}

void drawMark(Canvas& canvas, Symbol symbol, bool darkInk) {
  const double s = canvas.widthPt();
  const Rgba ink = darkInk ? rgb255(30, 24, 50) : palette::white;
  const Rgba under = darkInk ? rgb255(255, 255, 255, 0.45) : rgb255(0, 0, 0, 0.35);
  const double size = s * 0.5;
  // The offset copy goes first so that the mark covers most of it. On a 62-point tile it shows
  // about 1.2 points to the right and 1.9 below, light under a dark mark and dark under a white
  // one.
  drawSymbol(canvas.cr(), symbol, s / 2 + s * 0.02, s / 2 + s * 0.03, size, under);
  drawSymbol(canvas.cr(), symbol, s / 2, s / 2, size, ink);
}

}  // namespace

void paintBlock(Canvas& canvas, const ArtContext&, int id) {
  // Id 2 maps to index 0 and id 27 to index 25. Other ids make at() throw: 28 is one past the end,
  // and 1 becomes a huge number in the cast to size_t.
  const BlockDesign& design = kBlocks.at(static_cast<size_t>(id - 2));
  drawTile(canvas, design.colour);
  drawMark(canvas, design.symbol, design.darkInk);
}

// The eraser has palette id 1, which kBlocks does not cover, so its colour and drawing are set
// here and the variant is ignored.
void paintEraserBlock(Canvas& canvas, const ArtContext&, int) {
  const double s = canvas.widthPt();
  drawTile(canvas, rgb255(226, 230, 238));
  cairo_t* cr = canvas.cr();
  // A pink eraser with a blue sleeve, tipped over a rubbed-out streak.
  cairo_save(cr);
  cairo_set_line_width(cr, s * 0.06);
  setColour(cr, rgb255(150, 156, 176, 0.8));
  cairo_move_to(cr, s * 0.2, s * 0.8);
  cairo_curve_to(cr, s * 0.35, s * 0.72, s * 0.5, s * 0.86, s * 0.8, s * 0.78);
  cairo_stroke(cr);
  // Moves the origin to the eraser's middle so that the turn, about 37 degrees with the right end
  // up, pivots there. The streak is drawn before this and stays level.
  cairo_translate(cr, s * 0.5, s * 0.45);
  cairo_rotate(cr, -0.65);
  const double w = s * 0.62, h = s * 0.3;
  roundedRectPath(cr, -w / 2, -h / 2, w, h, s * 0.05);
  setVerticalGradient(cr, -h / 2, h / 2, rgb255(255, 150, 176), rgb255(222, 84, 120));
  cairo_fill_preserve(cr);
  setColour(cr, rgb255(120, 30, 60));
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  // The sleeve starts just right of the middle and covers 30% of the length. Its outline reuses
  // the line width set for the eraser's body.
  cairo_rectangle(cr, w * 0.05, -h / 2, w * 0.3, h);
  setVerticalGradient(cr, -h / 2, h / 2, rgb255(90, 150, 255), rgb255(36, 78, 200));
  cairo_fill_preserve(cr);
  setColour(cr, rgb255(20, 30, 90));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Uses the same inset and corner as drawTile, so the square has the outline of a block at the same
// size. Everything is translucent, which lets the background show through.
void paintEmptySquare(Canvas& canvas, const ArtContext&, int) {
  const double s = canvas.widthPt();
  const double inset = kInsetPt * s / 62;
  cairo_t* cr = canvas.cr();
  roundedRectPath(cr, inset, inset, s - 2 * inset, s - 2 * inset, 9 * s / 62);
  setColour(cr, rgb255(255, 255, 255, 0.12));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6 * s / 62);
  setColour(cr, rgb255(255, 255, 255, 0.5));
  cairo_stroke(cr);
  circlePath(cr, s / 2, s / 2, 2.2 * s / 62);
  setColour(cr, rgb255(255, 255, 255, 0.35));
  cairo_fill(cr);
}

}  // namespace tiltwick::forge
