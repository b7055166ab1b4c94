#pragma once
// Colours for drawing, in 0..1 channels, and the palette that gives the game its one look.
#include <algorithm>

#include <cairo.h>

namespace tiltwick::forge {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba rgb255(int r, int g, int b, double a = 1.0) {
  return {r / 255.0, g / 255.0, b / 255.0, a};
}

// Mixes toward white (amount > 0) or black (amount < 0).
inline Rgba shade(Rgba c, double amount) {
  const double t = std::clamp(amount, -1.0, 1.0);
  if (t >= 0) return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  return {c.r * (1 + t), c.g * (1 + t), c.b * (1 + t), c.a};
}

inline Rgba withAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

inline void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

inline void addStop(cairo_pattern_t* p, double offset, Rgba c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// The house palette: sky-blue playfield, navy cabinet with gold trim, orange controls.
namespace palette {
inline constexpr Rgba playfield = rgb255(120, 200, 255);
inline constexpr Rgba navy = rgb255(34, 40, 104);
inline constexpr Rgba navyDeep = rgb255(18, 22, 64);
inline constexpr Rgba navyLight = rgb255(70, 86, 180);
inline constexpr Rgba gold = rgb255(255, 198, 58);
inline constexpr Rgba goldDeep = rgb255(214, 134, 18);
inline constexpr Rgba orange = rgb255(246, 120, 26);
inline constexpr Rgba orangeDeep = rgb255(214, 76, 14);
inline constexpr Rgba rubberRed = rgb255(226, 54, 54);
inline constexpr Rgba chrome = rgb255(206, 214, 226);
inline constexpr Rgba ink = rgb255(24, 18, 40);
inline constexpr Rgba white = rgb255(255, 255, 255);
inline constexpr Rgba green = rgb255(56, 190, 88);
inline constexpr Rgba greenDeep = rgb255(22, 122, 52);
}  // namespace palette

}  // namespace tiltwick::forge
