/*
 * Checks how a stored offer count is read, raised and written back as text. Missing text and text
 * that is not one whole decimal integer both count as 0, while a leading minus is accepted and
 * white space around the number is ignored.
 */
#include "libs/rate_app/offer_count.h"

#include <gtest/gtest.h>

#include <limits>

namespace tiltwick::libs {
namespace {

// Numbers too long for the type read as one of these limits, not as 0.
constexpr OfferCount kMost = std::numeric_limits<OfferCount>::max();
constexpr OfferCount kLeast = std::numeric_limits<OfferCount>::min();

TEST(OfferCount, OnlyOneWholeDecimalIntegerCounts) {
  const struct {
    std::optional<std::string> text;
    OfferCount count;
  } cases[] = {
      {std::nullopt, 0},       {"", 0},        {"3", 3},           {"-1", -1},
      {" 12\n", 12},           {"\t7\r\n", 7}, {"0", 0},           {"007", 7},
      {"3 4", 0},              {"3abc", 0},    {"abc", 0},         {"1.5", 0},
      {"1e3", 0},              {"0x10", 0},    {"+3", 0},          {"-", 0},
      {"--1", 0},              {" - 1", 0},    {std::string("4\0", 2), 0},
      {"99999999999999999999999", kMost},    {"-99999999999999999999999", kLeast},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readOfferCount(c.text), c.count) << (c.text ? *c.text : "<missing>");
  }
}

TEST(OfferCount, RaisingStopsAtTheLargestCountAndTextRoundTrips) {
  EXPECT_EQ(raisedOfferCount(0), 1);
  // One more than the largest count would overflow, so it stays where it is.
  EXPECT_EQ(raisedOfferCount(kMost), kMost);
  // Both limits are included to show that formatting and reading lose nothing at the ends of the
  // range.
  for (OfferCount count : {OfferCount{-1}, OfferCount{0}, OfferCount{41}, kMost, kLeast}) {
    EXPECT_EQ(readOfferCount(formatOfferCount(count)), count);
  }
  EXPECT_EQ(formatOfferCount(-1), "-1");
}

}  // namespace
}  // namespace tiltwick::libs
