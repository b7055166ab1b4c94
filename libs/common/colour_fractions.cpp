/*
 * Turns channel numbers or hexadecimal text into two-decimal fractions, and fractions back into
 * 8-bit display channels. Text joins the path of the numbers, since hex only decodes its pairs and
 * hands them to rgb. Truncation makes the round trip lossy: 200 becomes 0.78 and is shown as 199.
 */
#include "libs/common/colour_fractions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tiltwick::libs::common {

namespace {

// Nothing is clamped here: a channel of 510 gives 2, which only shownColour brings back to 1.
double toFraction(double channel) { return std::floor(channel / 255 * 100) / 100; }

std::optional<double> alphaFraction(std::optional<double> alpha) {
  if (alpha && *alpha > 1) return *alpha / 100;
  return alpha;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The pair at `index` (0, 1 or 2), as far as the text reaches.
double hexPair(std::string_view text, std::size_t index) {
  const std::size_t begin = index * 2;
  // Leaves before substr could be given a start past the end, where it throws.
  if (begin >= text.size()) return 0;
  const std::string_view pair = text.substr(begin, 2);
  int value = 0;
  // A lone digit counts as the low one, so "f" gives 15 and not 240; one bad digit discards the
  // whole pair.
  for (char c : pair) {
    const int digit = hexDigit(c);
    if (digit < 0) return 0;
    value = value * 16 + digit;
  }
  return value;
}

std::uint8_t shownChannel(double fraction) {
  // Written so that NaN, too, is held to 0.
  const double held = fraction > 0 ? std::min(fraction, 1.0) : 0.0;
  return static_cast<std::uint8_t>(std::lround(held * 255));
}

}  // namespace

ColourFractions rgb(double red, double green, double blue, std::optional<double> alpha) {
  return {toFraction(red), toFraction(green), toFraction(blue), alphaFraction(alpha)};
}

ColourFractions hex(std::string_view text, std::optional<double> alpha) {
  return rgb(hexPair(text, 0), hexPair(text, 1), hexPair(text, 2), alpha);
}

engine::Color shownColour(const ColourFractions& colour) {
  return {shownChannel(colour.red), shownChannel(colour.green), shownChannel(colour.blue),
          shownChannel(colour.alpha.value_or(1))};
}

}  // namespace tiltwick::libs::common
