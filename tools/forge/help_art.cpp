// The help screen's instructions: how a game goes, one row per step, each with the picture
// the player will meet on the table.
#include <algorithm>
#include <array>
#include <string_view>

#include "tools/forge/painters.h"
#include "tools/forge/paths.h"
#include "tools/forge/raster_effects.h"
#include "tools/forge/text_looks.h"

namespace tiltwick::forge {
namespace {

struct HelpRow {
  ImagePainter icon;
  int variant;
  double iconW, iconH;  // points the icon's picture is drawn at in the game
  std::string_view label;
  std::string_view line1, line2;
};

const std::array<HelpRow, 7> kRows{{
    {paintBlock, 7, 62, 62, "BUILD", "Touch a block in the palette, then", "touch squares on the table to place it."},
    {paintEraserBlock, 1, 62, 62, "ERASE", "Pick the eraser, then touch a block", "on the table to take it away."},
    {paintCloseEditButton, 0, 50, 50, "PLAY", "Touch the green button to close", "the editor and start the game."},
    {paintBall, 0, 44, 44, "LAUNCH", "Pull the plunger down and let go", "to shoot the ball up the lane."},
    {paintFlipperButton, 0, 120, 120, "FLIP", "Hold the round buttons at the", "bottom to raise the flippers."},
    {paintHudStar, 0, 55, 55, "CLEAR", "Knock out every block with four balls", "or fewer. Fewer balls, more stars!"},
    {paintMenuButton, 0, 80, 60, "MENU", "The button at the top right opens the", "menu: replay, edit or pick a level."},
}};

// The panel covers the part of the picture that the screen's buttons leave free.
constexpr Box kPanel{4, 4, 492, 492};
constexpr double kTitleH = 50;
constexpr double kRowH = 62;

}  // namespace

void paintHelpText(Canvas& canvas, const ArtContext& context, int) {
  cairo_t* cr = canvas.cr();
  {
    Canvas panel(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
    roundedRectPath(panel.cr(), kPanel.x, kPanel.y, kPanel.w, kPanel.h, 18);
    setColour(panel.cr(), rgb255(16, 20, 62, 0.9));
    cairo_fill_preserve(panel.cr());
    cairo_set_line_width(panel.cr(), 4);
    setColour(panel.cr(), palette::gold);
    cairo_stroke(panel.cr());
    shadowBelow(panel, alphaOf(panel), 2, 4, 5, rgb255(0, 0, 30, 0.45));
    canvas.composite(panel);
  }
  drawFittedText(cr, context.font, "HOW TO PLAY", {kPanel.x + 20, kPanel.y + 8, kPanel.w - 40, kTitleH - 10}, 36,
                 looks::goldTitle(3));
  for (size_t i = 0; i < kRows.size(); ++i) {
    const HelpRow& row = kRows[i];
    const double top = kPanel.y + kTitleH + 6 + kRowH * static_cast<double>(i);
    // Each icon is drawn at its game size, then fitted into a 48-point cell.
    Canvas icon(row.iconW, row.iconH, kPixelsPerPoint);
    row.icon(icon, context, row.variant);
    const double scale = 48 / std::max(row.iconW, row.iconH);
    const double w = row.iconW * scale, h = row.iconH * scale;
    icon.drawInto(cr, kPanel.x + 16 + (48 - w) / 2, top + (kRowH - h) / 2 - 2, w, h);
    const double textX = kPanel.x + 80;
    const double maxW = kPanel.x + kPanel.w - 14 - textX;
    drawTextLine(cr, context.font, row.label, textX, top + 18, 17, palette::gold, Align::left, maxW);
    drawTextLine(cr, context.font, row.line1, textX, top + 37, 15, palette::white, Align::left, maxW);
    drawTextLine(cr, context.font, row.line2, textX, top + 55, 15, palette::white, Align::left, maxW);
    if (i + 1 < kRows.size()) {
      setColour(cr, rgb255(255, 255, 255, 0.12));
      cairo_rectangle(cr, kPanel.x + 16, top + kRowH - 1, kPanel.w - 32, 1);
      cairo_fill(cr);
    }
  }
}

}  // namespace tiltwick::forge
