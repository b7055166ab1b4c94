#pragma once
// Text from outside (a file name, a word of a script, a command-line argument) made safe to
// put in a message for a terminal or a log.
#include <cstddef>
#include <string>
#include <string_view>

namespace tiltwick::engine {

// Enough to recognise a word or a path in a message, short enough to read.
inline constexpr std::size_t printableLength = 120;

// Control characters (escape sequences, new lines, C1 codes) and bytes that are not UTF-8
// become \xNN; valid UTF-8 letters stay as they are. Text longer than maxCharacters is cut
// there and "..." added.
std::string printable(std::string_view text, std::size_t maxCharacters = printableLength);

}  // namespace tiltwick::engine
