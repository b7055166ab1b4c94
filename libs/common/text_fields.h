#pragma once
// Texts cut into fields at a separator, and white space taken out of texts.
#include <string>
#include <string_view>
#include <vector>

namespace tiltwick::libs::common {

// Fields between the matches of `separator` (see separator_pattern.h). A text that begins with a
// separator yields no empty first field and one that ends with it no empty last field; empty
// fields between two separators are kept. A separator that matches the empty text ends the walk
// at once: the fields so far, then the rest of the text as one field.
// Throws std::invalid_argument for a separator outside the supported patterns.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// split, with every white-space character removed from each field. The first-field rule looks at
// the field before the removal, so a first field of spaces only is kept as an empty field.
std::vector<std::string> splitTrim(std::string_view text, std::string_view separator);

// The text with every white-space character removed, wherever it stands.
std::string trimSpaces(std::string_view text);

}  // namespace tiltwick::libs::common
