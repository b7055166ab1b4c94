/*
 * Cuts a text at successive separator matches and passes each field through a filter, the one
 * point where split and splitTrim differ. The pattern is compiled first, so a refused separator
 * throws before the text is looked at.
 */
#include "libs/common/text_fields.h"

#include <functional>

#include "libs/common/separator_pattern.h"

namespace tiltwick::libs::common {

namespace {

using FieldFilter = std::function<std::string(std::string_view)>;

std::vector<std::string> walkFields(std::string_view text, std::string_view separator,
                                    const FieldFilter& keep) {
  const SeparatorPattern pattern(separator);
  std::vector<std::string> fields;
  std::size_t position = 0;
  // An empty match would leave position where it is and loop forever. Every pattern item takes at
  // least one character, so otherwise each round advances.
  while (!pattern.matchesEmpty()) {
    const auto match = pattern.find(text, position);
    if (!match) break;
    const std::string_view field = text.substr(position, match->begin - position);
    // Only an empty field at the very start is dropped: ",a,,b" cut at "," gives "a", an empty
    // field and "b".
    if (match->begin != 0 || !field.empty()) fields.push_back(keep(field));
    position = match->begin + match->length;
  }
  // After a closing separator position equals the size, so no empty field is added; an empty text
  // gives no fields at all.
  if (position < text.size()) fields.push_back(keep(text.substr(position)));
  return fields;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  return walkFields(text, separator, [](std::string_view field) { return std::string(field); });
}

std::vector<std::string> splitTrim(std::string_view text, std::string_view separator) {
  return walkFields(text, separator, trimSpaces);
}

std::string trimSpaces(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (!isWhiteSpace(c)) kept.push_back(c);
  return kept;
}

}  // namespace tiltwick::libs::common
