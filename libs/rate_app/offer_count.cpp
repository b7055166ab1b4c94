/*
 * Converts the stored counter between text and number, turning absent or unreadable text into 0 so
 * that callers need no error path.
 */
#include "libs/rate_app/offer_count.h"

#include <limits>

#include "libs/common/integer_text.h"

namespace tiltwick::libs {

OfferCount readOfferCount(const std::optional<std::string>& text) {
  if (!text) return 0;
  return common::readInteger(*text, common::IntegerSign::minusAllowed).value_or(0);
}

OfferCount raisedOfferCount(OfferCount count) {
  // Adding 1 to the largest value would be signed overflow, which is undefined.
  return count == std::numeric_limits<OfferCount>::max() ? count : count + 1;
}

std::string formatOfferCount(OfferCount count) { return std::to_string(count); }

}  // namespace tiltwick::libs
