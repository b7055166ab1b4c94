#pragma once
// Colours given as 0–255 channels or as hexadecimal text, turned into fractions from 0 to 1.
#include <optional>
#include <string_view>

#include "engine/display/geometry.h"

namespace tiltwick::libs::common {

struct ColourFractions {
  double red = 0, green = 0, blue = 0;
  std::optional<double> alpha;  // only when one was given
  bool operator==(const ColourFractions&) const = default;
};

// Each channel ÷ 255, truncated to two decimals (never rounded up). An alpha above 1 is read as
// a percentage and divided by 100; 1 or less is kept as it is.
ColourFractions rgb(double red, double green, double blue, std::optional<double> alpha = std::nullopt);

// The first six characters as red, green and blue pairs of hexadecimal digits, then as rgb.
// Characters after the sixth are ignored; a shorter text is read only as far as it goes, and a
// pair that is missing or not hexadecimal counts as 0.
ColourFractions hex(std::string_view text, std::optional<double> alpha = std::nullopt);

// The fractions as the display draws them, each channel × 255 to the nearest step; a fraction
// outside 0–1 is held to it, and no alpha is opaque.
engine::Color shownColour(const ColourFractions& colour);

}  // namespace tiltwick::libs::common
