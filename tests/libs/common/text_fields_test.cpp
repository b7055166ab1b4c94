#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/common/text_fields.h"

namespace tiltwick::libs::common {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  const char* text;
  const char* separator;
  Fields split;
  Fields splitTrim;
};

TEST(TextFields, SplitAndSplitTrimWalkTheTextAlike) {
  const SplitCase cases[] = {
      {",a,,b,", ",", {"a", "", "b"}, {"a", "", "b"}},  // no empty first or last field
      {"", ",", {}, {}},
      {"a,b,", ",", {"a", "b"}, {"a", "b"}},
      {"a b", ",", {"a b"}, {"ab"}},
      {" a b ,c", ",", {" a b ", "c"}, {"ab", "c"}},
      {"  ,x", ",", {"  ", "x"}, {"", "x"}},            // first field of spaces: kept, emptied
      {",", ",", {}, {}},
      {",,", ",", {""}, {""}},
      {"one  two\tthree", "%s+", {"one", "two", "three"}, {"one", "two", "three"}},
      {"a b", "%s", {"a", "b"}, {"a", "b"}},
      {"1.2.3", "%.", {"1", "2", "3"}, {"1", "2", "3"}},
      {"abc", ".", {"", ""}, {"", ""}},                  // every character separates
      {"a::b", "::", {"a", "b"}, {"a", "b"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" at " + c.separator);
    EXPECT_EQ(split(c.text, c.separator), c.split);
    EXPECT_EQ(splitTrim(c.text, c.separator), c.splitTrim);
  }
}

TEST(TextFields, ACommaSplitsTheWayTheLayoutReaderNeeds) {
  const std::pair<const char*, Fields> cases[] = {
      {"0,2,13", {"0", "2", "13"}},
      {"", {}},
      {"abc", {"abc"}},
      {",a,b", {"a", "b"}},          // a leading comma gives no empty first field
      {",,a", {"", "a"}},            // but a second one right after it gives one
      {"a,,b", {"a", "", "b"}},      // two in a row elsewhere give an empty field
      {"a,b,", {"a", "b"}},          // a trailing comma gives no empty last field
      {",", {}},
      {"a,,", {"a", ""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(split(text, ","), expected) << '"' << text << '"';
}

TEST(TextFields, ASeparatorThatMatchesTheEmptyTextEndsTheWalkInsteadOfLooping) {
  EXPECT_EQ(split("a,b", ""), Fields{"a,b"});
  EXPECT_EQ(splitTrim(" a b ", ""), Fields{"ab"});
  EXPECT_EQ(split("", ""), Fields{});
}

TEST(TextFields, AnUnsupportedSeparatorIsRefused) {
  EXPECT_THROW(split("a,b", "[,]"), std::invalid_argument);
  EXPECT_THROW(splitTrim("a,b", "%w"), std::invalid_argument);
}

TEST(TextFields, TrimSpacesRemovesEveryWhiteSpaceCharacterWhereverItStands) {
  const std::pair<const char*, const char*> cases[] = {
      {" x y ", "xy"}, {"\t\n\v\f\r", ""}, {"a\tb\nc\vd\fe\rf g", "abcdefg"}, {"", ""}, {"xy", "xy"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(trimSpaces(text), expected) << text;
}

}  // namespace
}  // namespace tiltwick::libs::common
