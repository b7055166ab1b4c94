/*
 * Splits the text at newlines first, then fills each paragraph greedily, word by word, asking the
 * caller's measure about the whole candidate line. Measuring the joined string, not summing words,
 * lets the measure account for the spaces and how glyphs meet.
 */
#include "engine/render/text_wrap.h"

namespace tiltwick::engine {

namespace {
std::vector<std::string> splitAtNewlines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // A newline at the end yields a last empty line: "a\n" gives "a" and "".
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Appends the lines one paragraph (no '\n') breaks into.
void wrapParagraph(const std::string& paragraph, float maxWidth, const LineMeasure& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    // The next word and the spaces before it.
    const std::size_t wordStart = paragraph.find_first_not_of(' ', at);
    if (wordStart == std::string::npos) {
      line += paragraph.substr(at);  // trailing spaces stay with the line
      break;
    }
    std::size_t wordEnd = paragraph.find(' ', wordStart);
    if (wordEnd == std::string::npos) wordEnd = paragraph.size();
    const std::string spaces = paragraph.substr(at, wordStart - at);
    const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
    // Leading spaces alone do not count as a word, so an overwide first word stays with them
    // instead of leaving a blank line above.
    const bool lineHasWord = line.find_first_not_of(' ') != std::string::npos;
    // At one unit per character and a width of 5, "ab cd ef" keeps "ab cd", which is exactly 5,
    // and starts a new line with "ef".
    if (lineHasWord && measure(line + spaces + word) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line += spaces + word;
    }
    at = wordEnd;
  }
  // Runs for an empty paragraph as well, so blank lines survive wrapping.
  lines.push_back(line);
}
}  // namespace

std::vector<std::string> wrapLines(const std::string& text, float maxWidth, const LineMeasure& measure) {
  std::vector<std::string> paragraphs = splitAtNewlines(text);
  // Written as a negation so that a NaN width also means no wrapping.
  if (!(maxWidth > 0)) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) wrapParagraph(paragraph, maxWidth, measure, lines);
  return lines;
}

}  // namespace tiltwick::engine
