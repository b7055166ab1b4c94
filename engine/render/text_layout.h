#pragma once
// Where the lines of a text go, shared by every painter: the font at the pixel size the text takes
// on screen, the block's size in points and each line's top-left corner in local points.
#include <string>
#include <vector>

#include "engine/display/painter.h"
#include "engine/render/asset_library.h"

namespace tiltwick::engine {

class TextLayout {
 public:
  // Fonts larger than this on screen are rendered at this size and scaled up.
  static constexpr int maxTextPixelSize = 512;

  // Empty (no font, nothing to draw) for empty text, no size or a missing font.
  TextLayout(AssetLibrary& assets, const Affine& toPixels, const std::string& text,
             const TextStyle& style, Size box);

  TTF_Font* font() const { return font_; }
  int pixelSize() const { return pixelSize_; }
  float pointsPerPixel() const { return pointsPerPixel_; }
  // The whole text's size in points; none when there is no font.
  Size block() const { return block_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // False when nothing lands on screen (no font, or a transform that squashes the text flat).
  bool drawable() const { return font_ && pixelsPerPoint_ > 0; }
  // Line `index`, `lineWidth` pixels wide, starts here in local points; unturned lines start on
  // whole pixels, which keeps their glyphs crisp.
  Point lineOrigin(std::size_t index, int lineWidth) const;

 private:
  Affine toPixels_;
  TTF_Font* font_ = nullptr;
  int pixelSize_ = 0;
  float pixelsPerPoint_ = 0, pointsPerPixel_ = 0;
  Size block_;
  std::vector<std::string> lines_;
  TextAlign align_ = TextAlign::center;
  float left_ = 0, width_ = 0, top_ = 0, lineSkip_ = 0;
};

}  // namespace tiltwick::engine
