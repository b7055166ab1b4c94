#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "libs/common/separator_pattern.h"

namespace tiltwick::libs::common {
namespace {

struct FindCase {
  const char* pattern;
  const char* text;
  std::size_t from;
  std::optional<std::size_t> begin;  // none: no match
  std::size_t length;
};

TEST(SeparatorPattern, FindsTheFirstLongestMatchOfEachSupportedForm) {
  const FindCase cases[] = {
      {",", "a,b", 0, 1, 1},
      {",", "a,b", 2, std::nullopt, 0},
      {"ab", "xxaab", 0, 3, 2},           // a failed start is retried one place on
      {".", "abc", 1, 1, 1},              // any character
      {"%.", "a.b", 0, 1, 1},             // escaped punctuation is itself
      {"%.", "abc", 0, std::nullopt, 0},
      {"%%", "5%", 0, 1, 1},
      {"%s", "a\tb", 0, 1, 1},
      {"%s", "a\vb\fc\rd", 0, 1, 1},      // every white-space character counts
      {"%s+", "a \t\n b", 0, 1, 4},       // a run, as long as it goes
      {"%s+,", "a  ,b", 0, 1, 3},         // the run gives back nothing it needs not
      {"a+a", "aaa", 0, 0, 3},            // a run backs off so the rest can match
      {"x+", "abc", 0, std::nullopt, 0},
      {" ", "a b", 0, 1, 1},
      {"&", "a&b", 0, 1, 1},              // unreserved punctuation is itself
      {",", "", 0, std::nullopt, 0},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " in \"" + c.text + "\"");
    const auto match = SeparatorPattern(c.pattern).find(c.text, c.from);
    ASSERT_EQ(match.has_value(), c.begin.has_value());
    if (!match) continue;
    EXPECT_EQ(match->begin, *c.begin);
    EXPECT_EQ(match->length, c.length);
  }
}

TEST(SeparatorPattern, RefusesWhatItDoesNotUnderstandAndSaysSo) {
  for (const char* pattern : {"[,]", "a*", "-", "?", "^a", "a$", "(", "%", "%d", "+"}) {
    SCOPED_TRACE(pattern);
    try {
      SeparatorPattern refused(pattern);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(pattern), std::string::npos) << e.what();
    }
  }
}

TEST(SeparatorPattern, OnlyTheEmptyPatternMatchesTheEmptyText) {
  EXPECT_TRUE(SeparatorPattern("").matchesEmpty());
  for (const char* pattern : {",", "%s+", ".", "%%"}) EXPECT_FALSE(SeparatorPattern(pattern).matchesEmpty());
}

}  // namespace
}  // namespace tiltwick::libs::common
