#include "engine/render/picture_placement.h"

#include <cmath>

namespace tiltwick::engine {

bool wholePixelBox(const Affine& m, Size size, PixelRect& box) {
  constexpr float straight = 1e-5f;
  if (m.a <= 0 || m.d <= 0 || std::abs(m.b) > straight * m.a || std::abs(m.c) > straight * m.d)
    return false;
  const auto firstPixel = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  const int left = firstPixel(m.tx - m.a * size.width / 2);
  const int right = firstPixel(m.tx + m.a * size.width / 2);
  const int top = firstPixel(m.ty - m.d * size.height / 2);
  const int bottom = firstPixel(m.ty + m.d * size.height / 2);
  if (right <= left || bottom <= top) return false;
  box = {left, top, right - left, bottom - top};
  return true;
}

SourcePart pictureSourcePart(const ImageRegion* region, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (!region) return {0, 0, w, h};
  const float sheetWidth = region->sheetWidth > 0 ? region->sheetWidth : w;
  const float sheetHeight = region->sheetHeight > 0 ? region->sheetHeight : h;
  if (sheetWidth <= 0 || sheetHeight <= 0) return {};
  const float sx = w / sheetWidth, sy = h / sheetHeight;
  return {region->x * sx, region->y * sy, (region->x + region->width) * sx,
          (region->y + region->height) * sy};
}

bool wholePixelPart(const SourcePart& part, SDL_Rect& pixels) {
  const float edges[4] = {part.left, part.top, part.right, part.bottom};
  int whole[4];
  for (int i = 0; i < 4; ++i) {
    const float rounded = std::round(edges[i]);
    if (std::abs(edges[i] - rounded) > 1e-3f) return false;
    whole[i] = static_cast<int>(rounded);
  }
  pixels = {whole[0], whole[1], whole[2] - whole[0], whole[3] - whole[1]};
  return pixels.w > 0 && pixels.h > 0;
}

}  // namespace tiltwick::engine
