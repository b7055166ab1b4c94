#pragma once
// The banner sheet: the four end-of-game and menu banners, each a trimmed frame of "spriteSheet1.png".
#include <string_view>

#include "engine/display/shapes.h"

namespace tiltwick::table::spriteSheet1 {

// The sheet description: file, 512 × 512 content size and the four frames in frame-number order.
engine::ImageSheet getSheet();

// The frame number (1 to 4) of "game-over-complete", "game-over-failed",
// "game-over-new-high-score-text" or "main-menu-text"; 0 for any other name,
// which a Sprite shows as nothing.
int getFrameIndex(std::string_view name);

}  // namespace tiltwick::table::spriteSheet1
