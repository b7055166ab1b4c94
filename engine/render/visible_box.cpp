/*
 * Scans 32-bit premultiplied pixels for any nonzero word and reduces what it finds to one box or
 * to runs of tiles, so that drawing can pass over clear areas. The box of a full picture can be
 * carried over to a shrunk copy without scanning that copy, and VisibleBoxes remembers one box per
 * picture.
 */
#include "engine/render/visible_box.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tiltwick::engine {

PixelRect visibleBox(const PixelView& pixels) {
  // The left edge starts past the last column so that the first find lowers it; top stays -1 until
  // a row shows something.
  int left = pixels.width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* row = pixels.at(0, y);
    int first = -1, last = -1;
    for (int x = 0; x < pixels.width; ++x) {
      std::uint32_t word;
      // Copying the bytes reads the pixel as one word without relying on the row's alignment or
      // type.
      std::memcpy(&word, row + x * 4, 4);
      if (word == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

PixelRect shrunkBox(PixelRect box, const SDL_Rect& from, int width, int height) {
  if (box.width <= 0 || box.height <= 0 || from.w <= 0 || from.h <= 0) return {};
  const double sx = static_cast<double>(width) / from.w, sy = static_cast<double>(height) / from.h;
  constexpr int reach = 2;
  // Edges round outwards before the reach is added: x 10 to 30 of a part 100 wide, shrunk to 50,
  // gives 5 to 15, then 3 to 17.
  const int left = static_cast<int>(std::floor((box.x - from.x) * sx)) - reach;
  const int top = static_cast<int>(std::floor((box.y - from.y) * sy)) - reach;
  const int right = static_cast<int>(std::ceil((box.x + box.width - from.x) * sx)) + reach;
  const int bottom = static_cast<int>(std::ceil((box.y + box.height - from.y) * sy)) + reach;
  return intersect({left, top, right - left, bottom - top}, {0, 0, width, height});
}

VisibleRuns visibleRuns(const PixelView& pixels, int tile) {
  VisibleRuns runs;
  runs.tile = tile;
  // Rounds up so a partial tile at the right edge gets a column: width 70 with tiles of 32 makes
  // 3.
  const int columns = (pixels.width + tile - 1) / tile;
  for (int top = 0; top < pixels.height; top += tile) {
    std::vector<bool> shows(static_cast<std::size_t>(columns), false);
    for (int y = top; y < std::min(pixels.height, top + tile); ++y) {
      const std::uint8_t* row = pixels.at(0, y);
      for (int x = 0; x < pixels.width; ++x) {
        std::uint32_t word;
        std::memcpy(&word, row + x * 4, 4);
        if (word != 0) shows[static_cast<std::size_t>(x / tile)] = true;
      }
    }
    // A row is added even when wholly clear, because forEachVisible takes the index as the row's
    // position in the picture.
    auto& spans = runs.rows.emplace_back();
    for (int c = 0; c < columns; ++c) {
      if (!shows[static_cast<std::size_t>(c)]) continue;
      const int first = c * tile;
      while (c + 1 < columns && shows[static_cast<std::size_t>(c + 1)]) ++c;
      // The inner loop has left c on the run's last tile. The end is held to the picture: at width
      // 70 the third tile stops at 70, not 96.
      spans.emplace_back(first, std::min(pixels.width, (c + 1) * tile));
    }
  }
  return runs;
}

PixelRect VisibleBoxes::of(pixman_image_t* picture) {
  // The address is the whole key, so pixels changed later, or another picture at the same address,
  // would get the old box.
  const auto found = boxes_.find(picture);
  if (found != boxes_.end()) return found->second;
  const PixelView pixels{reinterpret_cast<std::uint8_t*>(pixman_image_get_data(picture)),
                         pixman_image_get_width(picture), pixman_image_get_height(picture),
                         pixman_image_get_stride(picture)};
  return boxes_[picture] = visibleBox(pixels);
}

}  // namespace tiltwick::engine
