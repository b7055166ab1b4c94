#pragma once
// The separators that split accepts: literal characters, "." for any character, "%" before a
// punctuation character for that character itself, "%s" for one white-space character, and "+"
// after any of these for a run of one or more. Anything else is refused when the pattern is made.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tiltwick::libs::common {

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool isWhiteSpace(char c);

class SeparatorPattern {
 public:
  // Throws std::invalid_argument naming the pattern and what in it is not understood.
  explicit SeparatorPattern(std::string_view pattern);

  struct Match {
    std::size_t begin = 0;
    std::size_t length = 0;
  };
  // The first match that begins at or after `from`, the longest the runs allow at that place.
  std::optional<Match> find(std::string_view text, std::size_t from) const;
  // True when the pattern has no item at all, so that it matches the empty text everywhere.
  bool matchesEmpty() const { return items_.empty(); }

 private:
  enum class Kind { literal, any, whiteSpace };
  struct Item {
    Kind kind;
    char literal;
    bool repeated;
  };
  bool accepts(const Item& item, char c) const;
  // Length of the match of items_[index..] at text[at..], if any (runs are greedy and back off).
  std::optional<std::size_t> matchFrom(std::size_t index, std::string_view text, std::size_t at) const;

  std::vector<Item> items_;
};

}  // namespace tiltwick::libs::common
