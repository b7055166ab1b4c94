/*
 * Reads numbers with std::from_chars, which ignores the locale and refuses leading spaces and a
 * plus sign.
 */
#include "engine/automation/number_words.h"

#include <charconv>
#include <cmath>

namespace tiltwick::engine {

namespace {

template <class T>
bool parseWhole(std::string_view word, T& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // For "12x" the conversion succeeds but stops at the x, so the word is refused, with 12 already
  // stored in out.
  return ec == std::errc{} && end == word.data() + word.size();
}

}  // namespace

bool parseNumber(std::string_view word, int& out) { return parseWhole(word, out); }
bool parseNumber(std::string_view word, long& out) { return parseWhole(word, out); }

bool parseNumber(std::string_view word, float& out) {
  // Parsed into a local so that a refused word leaves out unchanged.
  float value = 0;
  if (!parseWhole(word, value) || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace tiltwick::engine
