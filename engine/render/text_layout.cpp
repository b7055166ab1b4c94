/*
 * Chooses the font at its on-screen pixel size, wraps and measures the text in pixels, then
 * converts the results to local points centred on the origin. The constructor does all of this
 * once; lineOrigin afterwards only combines the stored edges with the width of the line as
 * rendered.
 */
#include "engine/render/text_layout.h"

#include <SDL_ttf.h>

#include "engine/render/text_wrap.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

TextLayout::TextLayout(AssetLibrary& assets, const Affine& toPixels, const std::string& text,
                       const TextStyle& style, Size box)
    : toPixels_(toPixels), align_(style.align) {
  if (text.empty() || style.size <= 0) return;
  // Rendered at the size it takes on screen, so it stays sharp at any letterbox scale.
  pixelsPerPoint_ = std::hypot(toPixels.c, toPixels.d);
  pixelSize_ = std::clamp(static_cast<int>(std::lround(style.size * pixelsPerPoint_)), 1,
                          maxTextPixelSize);
  font_ = assets.font(style.font, pixelSize_);
  if (!font_) return;
  // Taken from the clamped size, so the text keeps its size in points: 400 points at 2 pixels each
  // would need 800 pixels, is rendered at 512, and each pixel then covers 0.78 points.
  pointsPerPixel_ = style.size / pixelSize_;

  // A line's width in pixels (0 for an empty one or one the font cannot measure).
  const auto measure = [this](const std::string& line) {
    int w = 0;
    return !line.empty() && TTF_SizeUTF8(font_, line.c_str(), &w, nullptr) == 0 ? static_cast<float>(w) : 0.0f;
  };
  // The measure answers in pixels, so the wrap width is converted too: 200 points at 0.5 points
  // per pixel is 400 pixels.
  lines_ = wrapLines(text, style.wrapWidth / pointsPerPixel_, measure);
  float blockWidth = 0;
  for (const std::string& line : lines_) blockWidth = std::max(blockWidth, measure(line) * pointsPerPixel_);
  lineSkip_ = TTF_FontLineSkip(font_) * pointsPerPixel_;
  // The last line adds its height, not a full skip: three lines of height 20 and skip 24 make 68.
  block_ = {blockWidth,
            TTF_FontHeight(font_) * pointsPerPixel_ + lineSkip_ * static_cast<float>(lines_.size() - 1)};

  const bool inBox = box.width > 0 || box.height > 0;
  width_ = inBox ? box.width : style.wrapWidth > 0 ? style.wrapWidth : block_.width;
  left_ = -width_ / 2;
  top_ = inBox ? -box.height / 2 : -block_.height / 2;
}

Point TextLayout::lineOrigin(std::size_t index, int lineWidth) const {
  const float width = lineWidth * pointsPerPixel_;
  float x = left_;
  if (align_ == TextAlign::center) x = left_ + (width_ - width) / 2;
  if (align_ == TextAlign::right) x = left_ + width_ - width;
  float y = top_ + lineSkip_ * static_cast<float>(index);
  const Affine& m = toPixels_;
  // Only an unturned, unskewed transform is snapped, and nonzero scales keep the divisions valid.
  // With scale 2 and no offset, x = 10.3 lands on 20.6, rounds to 21 and becomes 10.5.
  if (m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0) {
    const Point p = m.apply({x, y});
    x += (std::round(p.x) - p.x) / m.a;
    y += (std::round(p.y) - p.y) / m.d;
  }
  return {x, y};
}

}  // namespace tiltwick::engine
