#pragma once
// The area every scene lays out in (600 × 1024 content points) and the bleed drawn around it for
// other screen shapes: constants with no word of pixels; the letterbox fits them into a target.
#include "engine/display/geometry.h"

namespace tiltwick::engine {

struct ContentRect {
  float x = 0, y = 0, width = 0, height = 0;
};

inline constexpr ContentRect contentArea{0, 0, 600, 1024};
inline constexpr ContentRect bleedArea{-84, -56, 768, 1136};
// Where full-screen pictures are centred; the bleed shares the content's centre.
inline constexpr Point contentCentre{contentArea.x + contentArea.width / 2,
                                     contentArea.y + contentArea.height / 2};
inline constexpr Point centreOf(ContentRect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The bleed beyond the content as four strips: above, below, left and right (the side strips
// run the bleed's whole height).
inline constexpr ContentRect bleedStrips[4] = {
    {bleedArea.x, bleedArea.y, bleedArea.width, contentArea.y - bleedArea.y},
    {bleedArea.x, contentArea.y + contentArea.height, bleedArea.width,
     bleedArea.y + bleedArea.height - (contentArea.y + contentArea.height)},
    {bleedArea.x, bleedArea.y, contentArea.x - bleedArea.x, bleedArea.height},
    {contentArea.x + contentArea.width, bleedArea.y,
     bleedArea.x + bleedArea.width - (contentArea.x + contentArea.width), bleedArea.height},
};

}  // namespace tiltwick::engine
