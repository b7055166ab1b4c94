#include "libs/rate_app/offer_count.h"

#include <charconv>
#include <limits>

namespace tiltwick::libs {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

OfferCount readOfferCount(const std::optional<std::string>& text) {
  if (!text) return 0;
  const std::string_view number = trimmed(*text);
  const bool negative = number.starts_with('-');
  if (!isDigits(negative ? number.substr(1) : number)) return 0;
  OfferCount count = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
  if (error == std::errc::result_out_of_range) {
    return negative ? std::numeric_limits<OfferCount>::min() : std::numeric_limits<OfferCount>::max();
  }
  return error == std::errc{} && end == number.data() + number.size() ? count : 0;
}

OfferCount raisedOfferCount(OfferCount count) {
  return count == std::numeric_limits<OfferCount>::max() ? count : count + 1;
}

std::string formatOfferCount(OfferCount count) { return std::to_string(count); }

}  // namespace tiltwick::libs
