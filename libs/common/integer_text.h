#pragma once
// A text that is one decimal integer and nothing else, the way the saved counters are read.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tiltwick::libs::common {

enum class IntegerSign { digitsOnly, minusAllowed };

// The whole text, white space around it aside, as a decimal integer: digits only, after one
// leading minus where `sign` allows it. Anything else (no digits, a plus, a point, an exponent,
// characters between) is nothing. A number beyond the range of 64 bits saturates at its end.
std::optional<std::int64_t> readInteger(std::string_view text, IntegerSign sign);

}  // namespace tiltwick::libs::common
