// Review panels of the menus: the title screen and the table's menu overlay with a banner.
#include <array>
#include <string_view>

#include "tools/forge/png_picture.h"
#include "tools/forge/preview_panels.h"
#include "tools/forge/text_art.h"

namespace tiltwick::forge::preview {
namespace {

// The label is centred on x = 300, the middle of the 600-point content width, and set 7 points
// below the button's y.
void wideButton(cairo_t* cr, const std::filesystem::path& dir, const Font& font, std::string_view text, double y) {
  drawPicture(cr, dir, "button-up.png", 300, y, 280, 50);
  drawTextLine(cr, font, text, 300, y + 7, 20, palette::white, Align::centre);
}

// One frame of the banner sheet, as a sprite of the untrimmed 500 x 160 box centred at (cx, cy).
void bannerFrame(cairo_t* cr, const std::filesystem::path& dir, Box frame, double offsetX, double offsetY,
                 double cx, double cy) {
  // The sheet is read from disk on each call, and a failed read throws before the context is
  // saved.
  const PngPicture sheet(dir, "spriteSheet1.png");
  cairo_save(cr);
  // The offsets put the trimmed frame back where it stood in its 500 x 160 box. For the menu's
  // banner, left = 300 - 250 + 49 = 99 and top = 435 - 80 + 16 = 371.
  const double left = cx - 250 + offsetX, top = cy - 80 + offsetY;
  cairo_rectangle(cr, left, top, frame.w, frame.h);
  cairo_clip(cr);
  // The whole sheet is drawn at 512 x 512 points, placed so the frame's corner meets the clip's.
  // With frame.x = 2 its left edge is at 97, so the frame starts at 99. The clip hides the other
  // frames.
  sheet.draw(cr, left - frame.x + 256, top - frame.y + 256, 512, 512);
  cairo_restore(cr);
}

}  // namespace

void drawTitleScreen(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context) {
  drawFrame(cr, dir);
  drawPicture(cr, dir, "pinball-front-main.png", 300, 512, 600, 1024);
  drawPicture(cr, dir, "logo-screen-3.png", 300, 450, 500, 486);
  wideButton(cr, dir, context.font, "LEVELS", 740);
  wideButton(cr, dir, context.font, "MORE GAMES", 790);
  drawPicture(cr, dir, "button-help.png", 300, 850, 50, 50);
  drawPicture(cr, dir, "button-sound-on.png", 380, 850, 50, 50);
  drawPicture(cr, dir, "button-sound-off.png", 220, 850, 50, 50);
  drawPicture(cr, dir, "paddle-button-left-up.png", 90, 919, 120, 120);
  drawPicture(cr, dir, "paddle-button-right-up.png", 512, 919, 120, 120);
  drawPicture(cr, dir, "ends-1.png", 300, -128, 600, 256);
}

void drawMenuOverlay(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context) {
  // The table goes first because the shade and the buttons lie over it.
  drawPlay(cr, dir, context, false);
  cairo_rectangle(cr, 16, 340, 569, 460);
  // At 150 / 255 the black covers about 59%, so the table stays visible behind the menu.
  setColour(cr, rgb255(0, 0, 0, 150.0 / 255));
  cairo_fill(cr);
  bannerFrame(cr, dir, {2, 56, 404, 126}, 49, 16, 300, 435);
  wideButton(cr, dir, context.font, "REPLAY", 540);
  wideButton(cr, dir, context.font, "EDIT LEVEL", 590);
  wideButton(cr, dir, context.font, "LEVELS", 640);
  // Drawn by hand because wideButton has button-up.png built in. The label keeps the same 7-point
  // drop, 690 to 697.
  drawPicture(cr, dir, "button-over.png", 300, 690, 280, 50);
  drawTextLine(cr, context.font, "MORE GAMES", 300, 697, 20, palette::white, Align::centre);
  drawPicture(cr, dir, "button-home.png", 300, 750, 50, 50);
  drawPicture(cr, dir, "button-sound-on.png", 380, 750, 50, 50);
  drawPicture(cr, dir, "button-sound-off.png", 220, 750, 50, 50);
}

}  // namespace tiltwick::forge::preview
