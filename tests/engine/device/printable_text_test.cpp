/*
 * Checks the text that printable() makes of untrusted bytes: readable letters stay, the rest is
 * spelled out as \x escapes, and long text is cut with three dots.
 */
#include "engine/device/printable_text.h"

#include <gtest/gtest.h>

namespace tiltwick::engine {
namespace {

TEST(PrintableText, ControlsAndBrokenUtf8AreEscapedLettersKept) {
  // The bytes c2 9b are valid UTF-8 for a control character, so validity alone does not keep a
  // character. That literal is split so that the 3 of "31m" is not read as part of the \x9b
  // escape, and the NUL case gives its length, 5, because the text would otherwise end at the NUL.
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "level7 shot.png", "level7 shot.png"},
      {"terminal escape", "\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {"new line and tab", "a\nb\tc\r", "a\\x0ab\\x09c\\x0d"},
      {"delete and NUL", std::string("x\x7fy\0z", 5), "x\\x7fy\\x00z"},
      {"letters of other scripts", "café Ελλάδα 日本 🎯", "café Ελλάδα 日本 🎯"},
      {"C1 control as UTF-8", "a\xc2\x9b" "31m", "a\\xc2\\x9b31m"},
      {"lone and cut bytes", "\x9b\xff\xe2\x82", "\\x9b\\xff\\xe2\\x82"},
      {"overlong and surrogate", "\xc0\xaf\xed\xa0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(printable(c.text), c.shown);
  }
}

TEST(PrintableText, LongTextIsCutToAReadableLength) {
  const std::string word(5 * 1024 * 1024, 'A');
  EXPECT_EQ(printable(word), std::string(printableLength, 'A') + "...");
  // Text of exactly the limit is whole and gets no dots.
  EXPECT_EQ(printable(std::string(printableLength, 'B')), std::string(printableLength, 'B'));
  // Characters are counted, not bytes: an escape or a letter of several bytes is one.
  EXPECT_EQ(printable("\x1b\x1b\x1bé", 3), "\\x1b\\x1b\\x1b...");
  EXPECT_EQ(printable("ééé", 2), "éé...");
}

}  // namespace
}  // namespace tiltwick::engine
