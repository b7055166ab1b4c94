#pragma once
// Numbers spelled on the command line and in scripts: the whole word must be the number.
#include <string_view>

namespace tiltwick::engine {

// The most frames one run or one wait may ask for: about five weeks of play at 30 a second.
inline constexpr long maxRunFrames = 100'000'000;

bool parseNumber(std::string_view word, int& out);
bool parseNumber(std::string_view word, long& out);
// Only finite values: "nan" and "inf" are refused, as are values beyond a float.
bool parseNumber(std::string_view word, float& out);

}  // namespace tiltwick::engine
