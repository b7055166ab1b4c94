/*
 * Tables of worked values for turning colours into fractions and for rounding numbers. Colour
 * channels are divided by 255 and cut to two decimals, whether they come as numbers or as hex
 * pairs, and both routes share one comparison that also tells a missing alpha from a given one.
 * Rounding sends halves upward, towards positive infinity, so negative halves move towards zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "libs/common/colour_fractions.h"
#include "libs/common/rounding.h"

namespace tiltwick::libs::common {
namespace {

void expectFractions(const ColourFractions& got, const ColourFractions& expected) {
  EXPECT_DOUBLE_EQ(got.red, expected.red);
  EXPECT_DOUBLE_EQ(got.green, expected.green);
  EXPECT_DOUBLE_EQ(got.blue, expected.blue);
  // Both sides must agree on having an alpha before either is read; on a mismatch the helper
  // returns here.
  ASSERT_EQ(got.alpha.has_value(), expected.alpha.has_value());
  if (got.alpha) {
    EXPECT_DOUBLE_EQ(*got.alpha, *expected.alpha);
  }
}

struct RgbCase {
  double red, green, blue;
  std::optional<double> alpha;
  ColourFractions expected;
};

TEST(ColourFractions, RgbTruncatesEachChannelToTwoDecimalsAndReadsLargeAlphaAsPercent) {
  // 25/255 is 0.098 and is cut to 0.09. Alpha is not cut: 1.5 is above 1, so it is a percentage
  // and becomes 0.015, while exactly 1 stays 1.
  const RgbCase cases[] = {
      {25, 155, 25, 1, {0.09, 0.6, 0.09, 1}},
      {180, 180, 180, std::nullopt, {0.7, 0.7, 0.7, std::nullopt}},
      {128, 128, 128, 50, {0.5, 0.5, 0.5, 0.5}},
      {255, 255, 255, std::nullopt, {1, 1, 1, std::nullopt}},
      {0, 0, 0, 1.5, {0, 0, 0, 0.015}},
      {254, 1, 0, 0.25, {0.99, 0, 0, 0.25}},  // 0.996 truncated, not rounded up
  };
  for (const RgbCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.red << "," << c.green << "," << c.blue);
    expectFractions(rgb(c.red, c.green, c.blue, c.alpha), c.expected);
  }
}

struct HexCase {
  const char* text;
  std::optional<double> alpha;
  ColourFractions expected;
};

TEST(ColourFractions, HexReadsThreePairsAndNoFurtherThanTheText) {
  // "f" is 15, and 15/255 is 0.058, cut to 0.05. In "-18000" the first pair is "-1", which counts
  // as a bad pair and not as minus one.
  const HexCase cases[] = {
      {"ff8000", std::nullopt, {1, 0.5, 0, std::nullopt}},
      {"cc3366", 80, {0.8, 0.2, 0.4, 0.8}},
      {"CC3366", std::nullopt, {0.8, 0.2, 0.4, std::nullopt}},
      {"ff8000zzzz", std::nullopt, {1, 0.5, 0, std::nullopt}},  // after the sixth: ignored
      {"ff80", std::nullopt, {1, 0.5, 0, std::nullopt}},        // short: the blue pair is missing
      {"f", std::nullopt, {0.05, 0, 0, std::nullopt}},          // half a pair is read as it stands
      {"", 1, {0, 0, 0, 1}},
      {"zz80ff", std::nullopt, {0, 0.5, 1, std::nullopt}},      // a bad pair counts as 0
      {"-18000", std::nullopt, {0, 0.5, 0, std::nullopt}},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.text);
    expectFractions(hex(c.text, c.alpha), c.expected);
  }
}

TEST(Rounding, HalvesGoUpwardInPlainDoubleArithmetic) {
  struct Case {
    double x;
    std::optional<double> places;
    double expected;
  };
  // 125 with -1 places becomes 12.5, then 13, then 130. 1.005 is stored slightly below its written
  // value, so times 100 it stays under 100.5 and gives 1.0.
  const Case cases[] = {
      {2.5, {}, 3},          {-2.5, {}, -2},      {2.4999, {}, 2}, {-0.5, {}, 0},
      {2.346, 2, 2.35},      {0.125, 2, 0.13},    {125, -1, 130},  {1.005, 2, 1.0},
      {7.5, 0, 8},           {-7.5, 0, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " places " << (c.places ? *c.places : -99));
    // A row without places uses the one-argument call, so the default is tested as well as an
    // explicit 0.
    EXPECT_DOUBLE_EQ(c.places ? round(c.x, *c.places) : round(c.x), c.expected);
  }
}

}  // namespace
}  // namespace tiltwick::libs::common
