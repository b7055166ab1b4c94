/*
 * Checks wrapLines against a table of texts and widths, with a measure of ten units a character so
 * that each expected break can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_wrap.h"

namespace tiltwick::engine {
namespace {

// Ten units a character.
float tenEach(const std::string& line) { return 10.0f * static_cast<float>(line.size()); }

struct WrapCase {
  const char* what;
  const char* text;
  // In the units tenEach returns: 70 holds seven characters, so "one two" fits exactly and the
  // limit is inclusive; 0 turns wrapping off and leaves only the newlines to break.
  float width;
  std::vector<std::string> lines;
};

TEST(TextWrap, LinesHoldWholeWordsWithinTheWidth) {
  const WrapCase cases[] = {
      {"no width: newlines only", "one two\nthree", 0, {"one two", "three"}},
      {"fits", "one two", 70, {"one two"}},
      {"breaks at the space", "one two three", 70, {"one two", "three"}},
      {"a long word keeps its own line", "a extraordinary b", 50, {"a", "extraordinary", "b"}},
      {"width 1: a word a line", "No Message", 1, {"No", "Message"}},
      {"newlines still break", "ab cd\nef", 50, {"ab cd", "ef"}},
      {"spaces inside a line stay", "a  b", 100, {"a  b"}},
      {"spaces at a break go", "aaaa   bbbb", 50, {"aaaa", "bbbb"}},
      {"empty", "", 50, {""}},
      {"blank line kept", "a\n\nb", 50, {"a", "", "b"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrapLines(c.text, c.width, tenEach), c.lines);
  }
}

}  // namespace
}  // namespace tiltwick::engine
