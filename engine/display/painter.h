#pragma once
// What the display tree asks of a renderer. Every call gets the transform from the
// object's local space (its box centred on the origin) to content points.
#include <string>

#include "engine/display/geometry.h"

namespace tiltwick::engine {

enum class Blend { normal, additive };
enum class TextAlign { left, center, right };

// Part of an image sheet, in the sheet's declared units (the texture may be drawn at 2x).
struct ImageRegion {
  float x = 0, y = 0, width = 0, height = 0;
  float sheetWidth = 0, sheetHeight = 0;
};

struct TextStyle {
  std::string font;
  float size = 16;
  Color color;
  TextAlign align = TextAlign::center;
  // Above 0: lines break at spaces to stay within this many points (a longer word keeps a line
  // to itself), and without a box the lines are aligned within this width.
  float wrapWidth = 0;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Draws the image (or the region of it) into the box `size` centred on the local origin.
  virtual void drawImage(const std::string& file, const Affine& toContent, Size size,
                         const ImageRegion* region, Color tint, float alpha, Blend blend) = 0;
  virtual void fillRect(const Affine& toContent, Size size, Color fill, float alpha) = 0;
  virtual void strokeRect(const Affine& toContent, Size size, float width, Color stroke,
                          float alpha) = 0;
  // A box whose corners are quarter circles of `radius`, held between 0 and half the shorter side.
  virtual void fillRoundedRect(const Affine& toContent, Size size, float radius, Color fill,
                               float alpha) = 0;
  // Its outline, centred on the edge like strokeRect's.
  virtual void strokeRoundedRect(const Affine& toContent, Size size, float radius, float width,
                                 Color stroke, float alpha) = 0;
  virtual void fillCircle(const Affine& toContent, float radius, Color fill, float alpha) = 0;
  virtual void strokeCircle(const Affine& toContent, float radius, float width, Color stroke,
                            float alpha) = 0;
  // Draws text into `box` centred on the local origin (the first line's top at the box's top),
  // or, for an empty box, centred on the origin (within the style's wrap width when it has one).
  // Returns the size of the text as drawn.
  virtual Size drawText(const Affine& toContent, const std::string& text, const TextStyle& style,
                        Size box, float alpha) = 0;
};

}  // namespace tiltwick::engine
