/*
 * Trims the text, checks its characters, and only then converts it. The check is needed because
 * from_chars stops at the first character it cannot use and would accept "12x" as 12.
 */
#include "libs/common/integer_text.h"

#include <charconv>
#include <limits>

#include "libs/common/separator_pattern.h"

namespace tiltwick::libs::common {

std::optional<std::int64_t> readInteger(std::string_view text, IntegerSign sign) {
  while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  const bool negative = sign == IntegerSign::minusAllowed && text.starts_with('-');
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  // The minus is converted along with the digits, so the lowest 64-bit value, whose magnitude has
  // no positive counterpart, reads exactly.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  return value;
}

}  // namespace tiltwick::libs::common
