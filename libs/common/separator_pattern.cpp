/*
 * Compiles a separator pattern into items, each matching one character or a run, and searches
 * texts for them with backtracking. Unsupported syntax is refused in the constructor, so the
 * matching code can take its items as well formed. find tries start places from left to right;
 * matchFrom tests one place and calls itself for the items that follow.
 */
#include "libs/common/separator_pattern.h"

#include <cctype>
#include <stdexcept>

namespace tiltwick::libs::common {

namespace {

// ispunct is undefined for negative values other than EOF, which a plain char can hold, hence the
// cast.
bool isPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }

// Characters that carry a meaning in the wider pattern language; we understand only "." and "%"
// and "+", and refuse the rest rather than treat them as themselves.
bool isReserved(char c) {
  switch (c) {
    case '^': case '$': case '(': case ')': case '[': case ']': case '*': case '-': case '?':
      return true;
    default:
      return false;
  }
}

std::invalid_argument refusal(std::string_view pattern, const std::string& why) {
  return std::invalid_argument("separator pattern \"" + std::string(pattern) + "\": " + why);
}

}  // namespace

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

SeparatorPattern::SeparatorPattern(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    Item item{Kind::literal, c, false};
    // Each item takes the plus that follows it further down, so one met here is leading or
    // doubled: "+a" and "a++" both throw.
    if (c == '+') throw refusal(pattern, "\"+\" with nothing before it to repeat");
    if (isReserved(c)) throw refusal(pattern, std::string("\"") + c + "\" is not supported");
    if (c == '.') item.kind = Kind::any;
    if (c == '%') {
      if (i + 1 == pattern.size()) throw refusal(pattern, "ends with \"%\"");
      // Stepping onto the escaped character here keeps it from the checks above, so "%-" is a
      // literal minus and "%++" a run of pluses.
      const char next = pattern[++i];
      if (next == 's') {
        item.kind = Kind::whiteSpace;
      } else if (isPunctuation(next)) {
        item.literal = next;
      } else {
        throw refusal(pattern, std::string("\"%") + next + "\" is not supported");
      }
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '+') {
      item.repeated = true;
      ++i;
    }
    items_.push_back(item);
  }
}

bool SeparatorPattern::accepts(const Item& item, char c) const {
  switch (item.kind) {
    case Kind::literal: return c == item.literal;
    case Kind::any: return true;
    case Kind::whiteSpace: return isWhiteSpace(c);
  }
  return false;
}

std::optional<std::size_t> SeparatorPattern::matchFrom(std::size_t index, std::string_view text,
                                                       std::size_t at) const {
  // With every item placed, the rest of the match has length 0; a pattern without items ends here
  // at once.
  if (index == items_.size()) return 0;
  const Item& item = items_[index];
  if (at >= text.size() || !accepts(item, text[at])) return std::nullopt;
  std::size_t run = 1;
  if (item.repeated)
    while (at + run < text.size() && accepts(item, text[at + run])) ++run;
  // Gives back one character at a time until the remaining items fit. For ".+," on "a,b," the run
  // first takes all 4 characters, finds no comma after them, drops to 3 and matches with length 4.
  for (; run >= 1; --run) {
    if (auto rest = matchFrom(index + 1, text, at + run)) return run + *rest;
    if (!item.repeated) break;
  }
  return std::nullopt;
}

std::optional<SeparatorPattern::Match> SeparatorPattern::find(std::string_view text,
                                                              std::size_t from) const {
  // The end of the text is tried as well, so that an empty pattern matches there; a start beyond
  // the end finds nothing.
  for (std::size_t at = from; at <= text.size(); ++at)
    if (auto length = matchFrom(0, text, at)) return Match{at, *length};
  return std::nullopt;
}

}  // namespace tiltwick::libs::common
