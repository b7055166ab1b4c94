#include "engine/render/picture_placement.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

namespace {
// Beyond this many pixels from the target's origin an edge is off any screen; such boxes (and
// transforms gone to infinity or NaN) take the general path, which clips them safely.
constexpr float farEdge = 1e7f;

bool withinReach(float edge) { return std::abs(edge) <= farEdge; }  // false for NaN too
}  // namespace

bool wholePixelBox(const Affine& m, Size size, PixelRect& box) {
  constexpr float straight = 1e-5f;
  if (m.a <= 0 || m.d <= 0 || std::abs(m.b) > straight * m.a || std::abs(m.c) > straight * m.d)
    return false;
  const float edges[4] = {m.tx - m.a * size.width / 2, m.tx + m.a * size.width / 2,
                          m.ty - m.d * size.height / 2, m.ty + m.d * size.height / 2};
  for (const float edge : edges)
    if (!withinReach(edge)) return false;
  const auto firstPixel = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  const int left = firstPixel(edges[0]), right = firstPixel(edges[1]);
  const int top = firstPixel(edges[2]), bottom = firstPixel(edges[3]);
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
  // Nothing beyond the picture can be drawn from; a region reaching past it is cut to it.
  const auto across = [](float value, float size) { return std::clamp(value, 0.0f, size); };
  return {across(region->x * sx, w), across(region->y * sy, h),
          across((region->x + region->width) * sx, w), across((region->y + region->height) * sy, h)};
}

bool wholePixelPart(const SourcePart& part, SDL_Rect& pixels) {
  const float edges[4] = {part.left, part.top, part.right, part.bottom};
  int whole[4];
  for (int i = 0; i < 4; ++i) {
    if (!withinReach(edges[i])) return false;
    const float rounded = std::round(edges[i]);
    if (std::abs(edges[i] - rounded) > 1e-3f) return false;
    whole[i] = static_cast<int>(rounded);
  }
  pixels = {whole[0], whole[1], whole[2] - whole[0], whole[3] - whole[1]};
  return pixels.w > 0 && pixels.h > 0;
}

}  // namespace tiltwick::engine
