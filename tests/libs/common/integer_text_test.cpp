/*
 * Reads each text of one table with readInteger in both sign modes and compares the two results.
 * White space around the number is dropped, while anything else beside the digits, and a minus
 * where it is not allowed, gives no value.
 */
#include "libs/common/integer_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tiltwick::libs::common {
namespace {

// Digits beyond the 64-bit range still read, but stop at these two limits.
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

TEST(IntegerText, OnlyTheWholeTextAsOneDecimalIntegerReads) {
  const struct {
    // A std::string, because one case holds a NUL: as a C string "4\0" would end early and read as
    // 4.
    std::string text;
    std::optional<std::int64_t> digitsOnly;
    std::optional<std::int64_t> minusAllowed;
  } cases[] = {
      {"7", 7, 7},
      {" \t\r\n\v\f12 \n", 12, 12},  // every white-space character around it
      {"007", 7, 7},
      {"-3", std::nullopt, -3},
      {"-0", std::nullopt, 0},
      {"", std::nullopt, std::nullopt},
      {"  ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
      {"- 1", std::nullopt, std::nullopt},
      {"+3", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {std::string("4\0", 2), std::nullopt, std::nullopt},
      {"99999999999999999999999", kMost, kMost},
      {"-99999999999999999999999", std::nullopt, kLeast},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.text + '"');
    EXPECT_EQ(readInteger(c.text, IntegerSign::digitsOnly), c.digitsOnly);
    EXPECT_EQ(readInteger(c.text, IntegerSign::minusAllowed), c.minusAllowed);
  }
}

}  // namespace
}  // namespace tiltwick::libs::common
