#pragma once
// The rating prompt's counter as "appRate.txt" holds it: one decimal integer, -1 = never ask
// again. Damaged text reads as no offer counted yet; nothing here throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tiltwick::libs {

using OfferCount = std::int64_t;
inline constexpr OfferCount kNeverOfferAgain = -1;

// The whole text, white space around it allowed, must be one decimal integer (an optional
// minus, then digits); anything else, or no file, is 0. A number beyond the range saturates.
OfferCount readOfferCount(const std::optional<std::string>& text);
// One more offer; the largest count stays where it is.
OfferCount raisedOfferCount(OfferCount count);
std::string formatOfferCount(OfferCount count);

}  // namespace tiltwick::libs
