#include "table/sprite_sheet1.h"

#include <array>

namespace tiltwick::table::spriteSheet1 {
namespace {

struct NamedFrame {
  std::string_view name;
  engine::SheetFrame frame;  // x, y, width, height, source x, y, width, height
};

// In frame-number order: entry k - 1 is frame k.
constexpr std::array<NamedFrame, 4> kFrames{{
    {"game-over-complete", {2, 312, 404, 88, 49, 17, 500, 160}},
    {"game-over-failed", {2, 184, 404, 126, 49, 17, 500, 160}},
    {"game-over-new-high-score-text", {2, 56, 404, 126, 49, 16, 500, 160}},
    {"main-menu-text", {2, 2, 406, 52, 46, 53, 500, 160}},
}};

}  // namespace

engine::ImageSheet getSheet() {
  engine::ImageSheet sheet;
  sheet.file = "spriteSheet1.png";
  sheet.sheetWidth = 512;
  sheet.sheetHeight = 512;
  for (const NamedFrame& named : kFrames) sheet.frames.push_back(named.frame);
  return sheet;
}

int getFrameIndex(std::string_view name) {
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    if (kFrames[i].name == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace tiltwick::table::spriteSheet1
