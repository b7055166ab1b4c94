#pragma once
// Where the content area falls in a target's pixels: scaled uniformly to fit, centred, with the
// bleed around it showing where the target is wider or taller. Pure arithmetic, no SDL.
#include <algorithm>
#include <limits>

#include "engine/display/content_area.h"
#include "engine/display/geometry.h"

namespace tiltwick::engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The pixels both rectangles cover (empty, at zero size, when they do not meet).
inline PixelRect intersect(PixelRect a, PixelRect b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

struct Letterbox {
  float scale = 1;                 // target pixels per content point
  float offsetX = 0, offsetY = 0;  // the pixel where content (0, 0) falls
  int pixelWidth = 0, pixelHeight = 0;

  Affine contentToPixels() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
  Point toPixels(Point content) const;
  Point toContent(Point pixel) const;
  // The whole target in content points (x and y negative where bars show beside the content).
  ContentRect visibleContent() const;
};

// The content area fitted into a target of pixelWidth × pixelHeight.
Letterbox computeLetterbox(int pixelWidth, int pixelHeight);

// A target exactly the size of the bleed at `scale` pixels a point (the headless view).
Letterbox bleedLetterbox(float scale);

// A point in window coordinates (what SDL reports for the mouse) to content points, on a window
// of windowWidth × windowHeight whose drawable is pixelWidth × pixelHeight (larger on high-DPI).
// A point that is not finite, or a window with no drawable area, maps to `nowhere`, a point
// the engine drops rather than dispatching it as a touch.
inline constexpr Point nowhere{std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::quiet_NaN()};
bool isFinite(Point p);
Point windowPointToContent(Point window, int windowWidth, int windowHeight, int pixelWidth,
                           int pixelHeight);

}  // namespace tiltwick::engine
