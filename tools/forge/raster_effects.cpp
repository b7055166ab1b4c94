/*
 * Works on a canvas's 32-bit premultiplied pixels directly. A shape's alpha is copied into a float
 * map and blurred. The bevel then reads the blur's slope as a surface tilted toward or away from
 * the light, while the shadow lays the blur under the existing pixels. Both take their map before
 * writing, so the result doesn't depend on pixels already changed.
 */
#include "tools/forge/raster_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tiltwick::forge {
namespace {

struct Pixels {
  std::uint32_t* data;
  int width, height, stride;  // stride in pixels
  std::uint32_t& at(int x, int y) { return data[y * stride + x]; }
};

// The flush makes Cairo finish pending drawing before the memory is touched. Code that writes
// through the result must call cairo_surface_mark_dirty afterwards. The pointer belongs to the
// surface, and the stride is turned from bytes into four-byte pixels.
Pixels pixelsOf(const Canvas& canvas) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
          cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
          cairo_image_surface_get_stride(s) / 4};
}

void boxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r,
             bool horizontal) {
  const int lines = horizontal ? h : w;
  const int length = horizontal ? w : h;
  const float scale = 1.0f / static_cast<float>(2 * r + 1);
  for (int line = 0; line < lines; ++line) {
    auto index = [&](int i) { return horizontal ? line * w + i : i * w + line; };
    auto sample = [&](int i) { return (i < 0 || i >= length) ? 0.0f : in[index(i)]; };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += sample(i);
    for (int i = 0; i < length; ++i) {
      out[index(i)] = sum * scale;
      sum += sample(i + r + 1) - sample(i - r);
    }
  }
}

std::uint8_t toByte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

float AlphaMap::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return value[static_cast<size_t>(y) * width + x];
}

AlphaMap alphaOf(const Canvas& canvas) {
  Pixels px = pixelsOf(canvas);
  AlphaMap map{px.width, px.height, std::vector<float>(static_cast<size_t>(px.width) * px.height)};
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x)
      map.value[static_cast<size_t>(y) * px.width + x] = static_cast<float>(px.at(x, y) >> 24) / 255.0f;
  return map;
}

AlphaMap blurred(const AlphaMap& map, int radiusPx) {
  AlphaMap out = map;
  if (radiusPx <= 0) return out;
  std::vector<float> temp(map.value.size());
  // A radius of 8 gives r = 4, so the three passes reach 12 pixels at most, with little weight
  // that far out. A radius of 1 still blurs, with r = 1.
  const int r = std::max(1, radiusPx / 2);  // three passes of r spread about as far as radiusPx
  for (int pass = 0; pass < 3; ++pass) {
    // Each round goes across into temp and down back into out, so the result ends in out.
    boxPass(out.value, temp, map.width, map.height, r, true);
    boxPass(temp, out.value, map.width, map.height, r, false);
  }
  return out;
}

void applyBevel(Canvas& canvas, const BevelStyle& style) {
  const AlphaMap shape = alphaOf(canvas);
  const int depth = std::max(1, static_cast<int>(std::lround(style.depthPt * canvas.pixelsPerPoint())));
  const AlphaMap slope = blurred(shape, depth);
  const bool withRim = style.rimPt > 0;
  // Blurred over twice the rim's width, a straight edge reaches 0.75 at the rim's inner side.
  const AlphaMap rimBlur =
      withRim ? blurred(shape, std::max(2, static_cast<int>(std::lround(2 * style.rimPt * canvas.pixelsPerPoint()))))
              : AlphaMap{};
  // A blurred straight edge rises by about 1 / (1.3 depth) per pixel at its steepest.
  const double gain = 1.3 * depth / std::sqrt(2.0);
  Pixels px = pixelsOf(canvas);
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      std::uint32_t& p = px.at(x, y);
      const double a = (p >> 24) / 255.0;
      if (a <= 0) continue;
      double r = (p >> 16 & 0xFF), g = (p >> 8 & 0xFF), b = (p & 0xFF);
      if (withRim) {
        // The rim is full where the blur is 0.68 or less and fades out by 0.75, which softens its
        // inner side. It is mixed in before the lighting, so the bevel shades the rim too.
        const double band = std::clamp((0.75 - rimBlur.at(x, y)) / 0.07, 0.0, 1.0);
        const double t = band * style.rim.a;
        r += (style.rim.r * 255 * a - r) * t;
        g += (style.rim.g * 255 * a - g) * t;
        b += (style.rim.b * 255 * a - b) * t;
      }
      // Coverage grows to the right and downward on left and top edges, so a positive sum faces
      // the light.
      const double gx = (slope.at(x + 1, y) - slope.at(x - 1, y)) / 2;
      const double gy = (slope.at(x, y + 1) - slope.at(x, y - 1)) / 2;
      const double lit = std::clamp((gx + gy) * gain, -1.0, 1.0);
      if (lit > 0) {
        const double t = lit * style.highlight;
        // Colours are premultiplied, so white at coverage a is 255 * a. Mixing toward plain 255
        // would push a channel above its alpha on soft edges.
        r += (255 * a - r) * t;
        g += (255 * a - g) * t;
        b += (255 * a - b) * t;
      } else {
        const double t = 1 + lit * style.shadow;
        r *= t;
        g *= t;
        b *= t;
      }
      // Alpha is kept as it was, so the bevel never changes the outline.
      p = (p & 0xFF000000u) | std::uint32_t{toByte(r)} << 16 | std::uint32_t{toByte(g)} << 8 | toByte(b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void shadowBelow(Canvas& canvas, const AlphaMap& shape, double dxPt, double dyPt, double blurPt,
                 Rgba colour) {
  const double s = canvas.pixelsPerPoint();
  const AlphaMap soft = blurred(shape, static_cast<int>(std::lround(blurPt * s)));
  const int dx = static_cast<int>(std::lround(dxPt * s));
  const int dy = static_cast<int>(std::lround(dyPt * s));
  Pixels px = pixelsOf(canvas);
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      // Reading at (x - dx, y - dy) moves the shadow by (dx, dy). Whatever falls beyond the canvas
      // is cut off.
      const double sa = soft.at(x - dx, y - dy) * colour.a;
      if (sa <= 0) continue;
      std::uint32_t& p = px.at(x, y);
      // An opaque pixel has keep = 0 and stays as it is. An empty one has keep = 1, so a shadow
      // strength of 0.4 gives it an alpha of 102.
      const double keep = 1 - (p >> 24) / 255.0;  // what of the shadow shows under the pixel
      const double a = (p >> 24) + 255 * sa * keep;
      const double r = (p >> 16 & 0xFF) + 255 * colour.r * sa * keep;
      const double g = (p >> 8 & 0xFF) + 255 * colour.g * sa * keep;
      const double b = (p & 0xFF) + 255 * colour.b * sa * keep;
      p = std::uint32_t{toByte(a)} << 24 | std::uint32_t{toByte(r)} << 16 |
          std::uint32_t{toByte(g)} << 8 | toByte(b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace tiltwick::forge
