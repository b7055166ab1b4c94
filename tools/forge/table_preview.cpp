// The table as the player sees it, put together from the written pictures at the places the
// table scene uses, to check that the parts meet and that the art matches the outlines.
#include <array>
#include <numbers>
#include <string>

#include "tools/forge/png_picture.h"
#include "tools/forge/preview_panels.h"
#include "tools/forge/shape_art.h"
#include "tools/forge/text_art.h"

namespace tiltwick::forge::preview {
namespace {

// The position is the picture's centre, as the walls show: 600 by 1024 at (300, 512). The turn is
// in degrees.
struct Piece {
  std::string_view file;
  double x, y, w, h, turn;
};

// The fixed parts at rest, bottom to top as the scene stacks them (walls over the moving parts).
constexpr std::array<Piece, 7> kUnderWalls{{
    {"pull.png", 561, 765, 46, 170, 0},
    {"spring.png", 561, 773, 30, 160, 0},
    {"paddle-left.png", 186, 903, 210, 40, 35},
    {"paddle-right.png", 414, 903, 210, 40, -35},
    {"object-1.png", 175, 100, 20, 84, -30},
    {"pinball-front-4.png", 300, 512, 600, 1024, 0},
    {"left-bumper.png", 123, 608, 130, 570, 0},
}};

// Rows and columns count from 1. Of the 11 columns, row 1 offers the middle five and row 2 the
// middle nine.
bool editable(int row, int column) {
  if (row == 1) return column >= 4 && column <= 8;
  if (row == 2) return column >= 2 && column <= 10;
  return true;
}

// Cell centres, 39 points apart: column 1 is at 106, column 6 at 301 and column 11 at 496.
double cellX(int column) { return 106 + 39.0 * (column - 1); }
double cellY(int row) { return 120 + 39.0 * (row - 1); }

// Fills the rows, both ends included, with a fixed sample layout that leaves gaps where row plus
// column divides by 3. The ids run from 2 to 27, so the eraser picture, block 1, is never placed.
// Row 2, column 2 gives 2 + 24 % 26 = 26.
void drawBlocks(cairo_t* cr, const std::filesystem::path& dir, int firstRow, int lastRow) {
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = 1; c <= 11; ++c) {
      if (!editable(r, c) || (r + c) % 3 == 0) continue;
      const int id = 2 + (r * 11 + c) % 26;
      drawPicture(cr, dir, "block" + std::to_string(id) + ".png", cellX(c), cellY(r), 39, 39);
    }
}

void drawHud(cairo_t* cr, const std::filesystem::path& dir, const Font& font) {
  drawTextLine(cr, font, "BALLS", 70, 34, 32, palette::white, Align::centre);
  drawTextLine(cr, font, "1 of 4", 70, 69, 32, palette::white, Align::centre);
  drawTextLine(cr, font, "LEVEL 7", 520, 32, 24, palette::white, Align::centre);
  // Two stars earned and two still faint.
  for (int k = 0; k < 4; ++k) drawPicture(cr, dir, "star-1.png", 210 + 60.0 * k, 35, 55, 55, 0, k < 2 ? 1 : 0.25);
  drawPicture(cr, dir, "menu-button-up.png", 550, 68, 80, 60);
}

void drawTable(cairo_t* cr, const std::filesystem::path& dir) {
  for (const Piece& p : kUnderWalls) drawPicture(cr, dir, p.file, p.x, p.y, p.w, p.h, p.turn);
  // The lane gate, open: a grey bar at half alpha.
  cairo_save(cr);
  // Moving the origin to the gate first makes the bar turn about its own middle; rotating first
  // would swing it around the table's corner.
  cairo_translate(cr, 555, 328);
  cairo_rotate(cr, -std::numbers::pi / 4);
  cairo_rectangle(cr, -38, -5, 76, 10);
  setColour(cr, rgb255(150, 150, 150, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}

// These places repeat those in kUnderWalls and the ball's in drawPlay. A part moved there must be
// moved here as well, or its outline will seem not to match the art.
void drawOutlines(cairo_t* cr, const ArtContext& context) {
  struct Body {
    const char* shape;
    Placement at;
  };
  const std::array<Body, 7> bodies{{
      {"main-shape-1", {300, 512}}, {"left-bumper", {123, 608}}, {"pull", {561, 765}},
      {"paddle-left", {186, 903, 35}}, {"paddle-right", {414, 903, -35}}, {"object-1", {175, 100, -30}},
      {"ball-1", {330, 800}},
  }};
  for (const Body& b : bodies) addShapePath(cr, context.shapes.get(b.shape), b.at);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, rgb255(255, 0, 0, 0.9));
  cairo_stroke(cr);
}

}  // namespace

void drawPicture(cairo_t* cr, const std::filesystem::path& dir, std::string_view file, double x, double y,
                 double w, double h, double turn, double alpha) {
  PngPicture(dir, file).draw(cr, x, y, w, h, turn, alpha);
}

// The four strips surround the 600 by 1024 playfield, reaching from -84 to 684 across and from -56
// to 1080 down. The context's origin must therefore be shifted beforehand for the left and top
// strips to show.
void drawFrame(cairo_t* cr, const std::filesystem::path& dir) {
  cairo_rectangle(cr, 0, 0, 600, 1024);
  setColour(cr, palette::playfield);
  cairo_fill(cr);
  drawPicture(cr, dir, "background-extra-top.png", 300, -28, 768, 56);
  drawPicture(cr, dir, "background-extra-bottom.png", 300, 1052, 768, 56);
  drawPicture(cr, dir, "background-extra-left.png", -42, 512, 84, 1136);
  drawPicture(cr, dir, "background-extra-right.png", 642, 512, 84, 1136);
}

// The ball goes before the table so that the walls can cover its edge, and the outlines go last so
// that no picture hides them.
void drawPlay(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context, bool outlines) {
  drawFrame(cr, dir);
  drawPicture(cr, dir, "ball-1.png", 330, 800, 44, 44);
  drawTable(cr, dir);
  drawHud(cr, dir, context.font);
  drawBlocks(cr, dir, 2, 9);
  drawPicture(cr, dir, "paddle-button-left-up.png", 90, 919, 120, 120);
  drawPicture(cr, dir, "paddle-button-right-press.png", 512, 919, 120, 120);
  if (outlines) drawOutlines(cr, context);
}

// The panel starts at y 780, just below the grid, whose last row ends at 763.5, and covers the
// lower part of the table drawn before it.
void drawEditor(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context) {
  drawFrame(cr, dir);
  for (int r = 1; r <= 17; ++r)
    for (int c = 1; c <= 11; ++c)
      if (editable(r, c)) drawPicture(cr, dir, "block31.png", cellX(c), cellY(r), 39, 39);
  drawPicture(cr, dir, "ball-1.png", 559, 661, 44, 44);
  drawTable(cr, dir);
  drawHud(cr, dir, context.font);
  // The palette panel with its 27 pictures and the selection frame on the eraser.
  cairo_rectangle(cr, -84, 780, 768, 280);
  setColour(cr, rgb255(0, 0, 0));
  cairo_fill(cr);
  drawTextLine(cr, context.font, "Touch a block below and then on a square above.", 300, 806, 20, palette::white,
               Align::centre);
  drawPicture(cr, dir, "closeEditButton-up.png", 30, 780, 50, 50);
  for (int k = 1; k <= 27; ++k) {
    // Nine to a row: picture 11 lands in row 1, column 1, at (102.5, 920).
    const int row = (k - 1) / 9, column = (k - 1) % 9;
    drawPicture(cr, dir, "block" + std::to_string(k) + ".png", 36.5 + 66 * column, 854 + 66 * row, 62, 62);
  }
  // The 4-point line is centred 33 points out, so its inner edge just meets the 62-point picture.
  cairo_rectangle(cr, 36.5 - 33, 854 - 33, 66, 66);
  cairo_set_line_width(cr, 4);
  setColour(cr, palette::white);
  cairo_stroke(cr);
  drawBlocks(cr, dir, 4, 6);
}

}  // namespace tiltwick::forge::preview
