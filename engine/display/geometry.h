#pragma once
// Points, sizes, colours and 2D affine transforms in content points (y down, degrees clockwise).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tiltwick::engine {

struct Point {
  float x = 0;
  float y = 0;
};

struct Size {
  float width = 0;
  float height = 0;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

// x' = a x + c y + tx,  y' = b x + d y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Positive degrees turn clockwise on screen (y points down).
  static Affine rotate(float degrees) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // How far one point along the most stretched axis reaches: curves are cut finely enough for it.
  float largestAxis() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

  // (this * o) applies o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Affine inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace tiltwick::engine
