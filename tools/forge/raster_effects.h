#pragma once
// Pixel effects Cairo lacks: soft shadows, glows and a bevel lit from the top left.
// They work on a canvas's pixels, with sizes in pixels.
#include <vector>

#include "tools/forge/canvas.h"
#include "tools/forge/colour.h"

namespace tiltwick::forge {

// One float channel the size of a canvas: a shape's coverage, or a blur of it.
struct AlphaMap {
  int width = 0, height = 0;
  std::vector<float> value;
  float at(int x, int y) const;  // 0 outside the map
};

AlphaMap alphaOf(const Canvas& canvas);
// A near-Gaussian blur (three box passes) of the given radius in pixels.
AlphaMap blurred(const AlphaMap& map, int radiusPx);

struct BevelStyle {
  double depthPt = 4;        // how far in from the edge the slope reaches
  double highlight = 0.6;    // mix toward white on slopes facing the light
  double shadow = 0.5;       // mix toward black on slopes facing away
  double rimPt = 0;          // width of a coloured band along the edge; 0 for none
  Rgba rim{};
};

// Lights the shape already drawn on `canvas` as if raised: slopes near its edge catch light
// from the top left. The shape is the canvas's own coverage.
void applyBevel(Canvas& canvas, const BevelStyle& style);

// Paints a blurred, offset copy of `shape` beneath what the canvas holds.
void shadowBelow(Canvas& canvas, const AlphaMap& shape, double dxPt, double dyPt, double blurPt,
                 Rgba colour);

// Paints a blurred halo of `shape` beneath what the canvas holds.
inline void glowBelow(Canvas& canvas, const AlphaMap& shape, double blurPt, Rgba colour) {
  shadowBelow(canvas, shape, 0, 0, blurPt, colour);
}

}  // namespace tiltwick::forge
