// The table overlay's sheet: four trimmed 500 x 160 banners, each at its fixed rectangle.
// The rectangles are those the game's sheet description declares, in sheet points.
#include <array>
#include <string_view>

#include "tools/forge/painters.h"
#include "tools/forge/text_looks.h"

namespace tiltwick::forge {
namespace {

struct BannerLine {
  std::string_view text;
  double share;  // of the frame's height
  TextLook look;
};

struct BannerFrame {
  Box rect;
  std::array<BannerLine, 2> lines;
};

const std::array<BannerFrame, 4> kFrames{{
    // 1 game-over-complete
    {{2, 312, 404, 88}, {{{"LEVEL COMPLETE!", 1.0, looks::greenTitle(5)}, {"", 0, {}}}}},
    // 2 game-over-failed
    {{2, 184, 404, 126}, {{{"GAME OVER", 0.6, looks::redTitle(5)}, {"LEVEL FAILED", 0.4, looks::whiteLine(4)}}}},
    // 3 game-over-new-high-score-text
    {{2, 56, 404, 126}, {{{"NEW HIGH SCORE!", 0.6, looks::goldTitle(5)}, {"LEVEL COMPLETE", 0.4, looks::whiteLine(4)}}}},
    // 4 main-menu-text
    {{2, 2, 406, 52}, {{{"GAME MENU", 1.0, looks::goldTitle(4)}, {"", 0, {}}}}},
}};

}  // namespace

void paintBannerSheet(Canvas& canvas, const ArtContext& context, int) {
  cairo_t* cr = canvas.cr();
  for (const BannerFrame& frame : kFrames) {
    cairo_save(cr);
    // Nothing may spill into a neighbouring frame.
    cairo_rectangle(cr, frame.rect.x, frame.rect.y, frame.rect.w, frame.rect.h);
    cairo_clip(cr);
    double y = frame.rect.y;
    for (const BannerLine& line : frame.lines) {
      if (line.text.empty()) continue;
      const double h = frame.rect.h * line.share;
      drawFittedText(cr, context.font, line.text, {frame.rect.x + 1, y + 1, frame.rect.w - 2, h - 2}, 200, line.look);
      y += h;
    }
    cairo_restore(cr);
  }
}

}  // namespace tiltwick::forge
