#include "engine/render/block_shrink.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tiltwick::engine {
namespace {

// The factor `from` is of `to` along one axis when it is a power of two the filter covers; 0 if not.
int blockFactor(int from, int to) {
  if (to <= 0 || from % to != 0) return 0;
  const int factor = from / to;
  return factor <= maxBlockShrinkFactor && std::has_single_bit(static_cast<unsigned>(factor)) ? factor : 0;
}

std::uint32_t pixelAt(const std::uint8_t* row, int x) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + x * 4, sizeof pixel);
  return pixel;
}

}  // namespace

bool shrinksByBlocks(int fromWidth, int fromHeight, int width, int height) {
  return blockFactor(fromWidth, width) && blockFactor(fromHeight, height);
}

bool shrinkByBlocks(const PixelView& from, const PixelView& to) {
  if (from.empty() || to.empty()) return false;
  const int factorX = blockFactor(from.width, to.width), factorY = blockFactor(from.height, to.height);
  if (!factorX || !factorY) return false;
  // Two channels a word, 16 bits each: a block holds at most 256 pixels of 255, so no lane overflows.
  const int shift = std::countr_zero(static_cast<unsigned>(factorX * factorY));
  const std::uint32_t half = (static_cast<std::uint32_t>(factorX * factorY) / 2) * 0x00010001u;
  if (factorX == 2 && factorY == 2) {
    // The shrink every picture drawn at its size takes (pictures have two pixels a point), unrolled.
    for (int y = 0; y < to.height; ++y) {
      const std::uint8_t* upper = from.at(0, 2 * y);
      const std::uint8_t* lower = from.at(0, 2 * y + 1);
      std::uint8_t* out = to.at(0, y);
      for (int x = 0; x < to.width; ++x) {
        const std::uint32_t a = pixelAt(upper, 2 * x), b = pixelAt(upper, 2 * x + 1);
        const std::uint32_t c = pixelAt(lower, 2 * x), d = pixelAt(lower, 2 * x + 1);
        const std::uint32_t even = half + (a & 0x00ff00ffu) + (b & 0x00ff00ffu) + (c & 0x00ff00ffu) + (d & 0x00ff00ffu);
        const std::uint32_t odd = half + ((a >> 8) & 0x00ff00ffu) + ((b >> 8) & 0x00ff00ffu) +
                                  ((c >> 8) & 0x00ff00ffu) + ((d >> 8) & 0x00ff00ffu);
        const std::uint32_t mean = ((even >> 2) & 0x00ff00ffu) | (((odd >> 2) & 0x00ff00ffu) << 8);
        std::memcpy(out + x * 4, &mean, sizeof mean);
      }
    }
    return true;
  }
  for (int y = 0; y < to.height; ++y) {
    std::uint8_t* out = to.at(0, y);
    for (int x = 0; x < to.width; ++x) {
      std::uint32_t evenChannels = half, oddChannels = half;
      for (int j = 0; j < factorY; ++j) {
        const std::uint8_t* row = from.at(0, y * factorY + j);
        for (int i = 0; i < factorX; ++i) {
          const std::uint32_t pixel = pixelAt(row, x * factorX + i);
          evenChannels += pixel & 0x00ff00ffu;
          oddChannels += (pixel >> 8) & 0x00ff00ffu;
        }
      }
      const std::uint32_t mean =
          ((evenChannels >> shift) & 0x00ff00ffu) | (((oddChannels >> shift) & 0x00ff00ffu) << 8);
      std::memcpy(out + x * 4, &mean, sizeof mean);
    }
  }
  return true;
}

}  // namespace tiltwick::engine
