/*
 * Converts between content points and target pixels with one uniform scale and an offset. The two
 * builders work out that scale and offset, either fitting the content into a given target or
 * sizing a target to the bleed; the conversions then apply or invert them. Window points pass
 * through drawable pixels first.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

Point Letterbox::toPixels(Point content) const {
  return {content.x * scale + offsetX, content.y * scale + offsetY};
}

Point Letterbox::toContent(Point pixel) const {
  // A zero scale cannot be inverted and yields content (0, 0), a real point, which is why
  // windowPointToContent turns empty drawables away before coming here.
  if (scale <= 0) return {};
  return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
}

ContentRect Letterbox::visibleContent() const {
  const Point topLeft = toContent({0, 0});
  const Point bottomRight =
      toContent({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Letterbox computeLetterbox(int pixelWidth, int pixelHeight) {
  Letterbox box;
  box.pixelWidth = std::max(pixelWidth, 0);
  box.pixelHeight = std::max(pixelHeight, 0);
  // The smaller ratio lets both sides fit; the other axis has pixels to spare, which the offsets
  // split evenly.
  box.scale = std::min(box.pixelWidth / contentArea.width, box.pixelHeight / contentArea.height);
  box.offsetX = (box.pixelWidth - contentArea.width * box.scale) / 2;
  box.offsetY = (box.pixelHeight - contentArea.height * box.scale) / 2;
  return box;
}

Letterbox bleedLetterbox(float scale) {
  Letterbox box;
  box.scale = scale > 0 ? scale : 1;
  box.pixelWidth = static_cast<int>(std::lround(bleedArea.width * box.scale));
  box.pixelHeight = static_cast<int>(std::lround(bleedArea.height * box.scale));
  // Moves the bleed's corner to pixel (0, 0): at scale 2 a corner at x −84 gives offset 168, and
  // −84 × 2 + 168 = 0.
  box.offsetX = -bleedArea.x * box.scale;
  box.offsetY = -bleedArea.y * box.scale;
  return box;
}

Point windowPointToContent(Point window, int windowWidth, int windowHeight, int pixelWidth,
                           int pixelHeight) {
  // A window with nothing drawn in it shows no content to touch: the point is nowhere.
  if (pixelWidth <= 0 || pixelHeight <= 0) return nowhere;
  // With a window 800 wide and a drawable of 1600 the factor is 2, so window x 100 is pixel 200.
  const float toPixelX = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
  const float toPixelY = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
  const Point content = computeLetterbox(pixelWidth, pixelHeight)
                            .toContent({window.x * toPixelX, window.y * toPixelY});
  return isFinite(content) ? content : nowhere;
}

// `nowhere` is made of NaNs, which equal nothing, themselves included, so test for it with this
// and not with ==.
bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace tiltwick::engine
