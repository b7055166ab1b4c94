#pragma once
// Where a picture's visible pixels lie: the box around every pixel that is not fully clear,
// found once per picture, so that a turned sprite's clear margins are passed over instead of
// filtered (a spark is more than half margin, a puff of smoke nearly half).
#include <SDL_rect.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/letterbox.h"
#include "engine/render/pixel_canvas.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

// The smallest box holding every pixel of `pixels` that is not all zero (premultiplied, so not
// fully clear); empty when every pixel is clear.
PixelRect visibleBox(const PixelView& pixels);

// Where `box`, in a picture's pixels, can show in a copy of the part `from` of it shrunk to
// `width` × `height`: scaled, widened by two copy pixels each way for the shrinking filter's
// reach, and held inside the copy.
PixelRect shrunkBox(PixelRect box, const SDL_Rect& from, int width, int height);

// The pixels of a large picture that are not clear, as runs of tiles: for each row of `tile` ×
// `tile` tiles, the spans of columns whose tiles hold any such pixel. A copy onto the target
// then passes over the clear middle of a frame-shaped overlay.
struct VisibleRuns {
  int tile = 32;
  std::vector<std::vector<std::pair<int, int>>> rows;  // per row of tiles: [first, end) columns
};

VisibleRuns visibleRuns(const PixelView& pixels, int tile = 32);

// Each part of `area` (in the picture's pixels) that the runs hold, as a box.
template <class Visit>
void forEachVisible(const VisibleRuns& runs, PixelRect area, Visit visit) {
  const int bottom = area.y + area.height, right = area.x + area.width;
  for (int row = std::max(0, area.y / runs.tile); row < static_cast<int>(runs.rows.size()); ++row) {
    const int top = std::max(area.y, row * runs.tile), end = std::min(bottom, (row + 1) * runs.tile);
    if (top >= bottom) break;
    if (end <= top) continue;
    for (const auto& [first, last] : runs.rows[row]) {
      const int left = std::max(area.x, first), stop = std::min(right, last);
      if (left < stop) visit(PixelRect{left, top, stop - left, end - top});
    }
  }
}

// Each picture's visible box, found on its first use. Pictures must keep their pixels, and stay,
// for as long as they are asked about (the asset library's pictures do).
class VisibleBoxes {
 public:
  PixelRect of(pixman_image_t* picture);

 private:
  std::unordered_map<pixman_image_t*, PixelRect> boxes_;
};

}  // namespace tiltwick::engine
