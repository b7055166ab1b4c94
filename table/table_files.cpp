#include "table/table_files.h"

#include <cctype>
#include <cmath>

namespace tiltwick::table {

std::string TableFiles::readHighScoreFile() const {
  if (auto text = documents_.read(slot_.highScoreFile())) return *text;
  const std::string fresh = std::to_string(kNoBestResult);
  save(slot_.highScoreFile(), fresh);  // "5" is the answer whether or not it lands
  return fresh;
}

bool TableFiles::writeHighScoreFile(int value) const { return save(slot_.highScoreFile(), std::to_string(value)); }

void TableFiles::markLevelComplete() const {
  if (documents_.exists(slot_.markerFile())) return;
  save(slot_.markerFile(), slot_.markerText());
}

void TableFiles::saveBlockLayout(const std::string& text) const { save(slot_.blocksFile(), text); }

bool TableFiles::save(const std::string& name, std::string_view content) const {
  const engine::Status saved = documents_.replace(name, content);
  if (!saved && log_) log_(name + " not saved: " + saved.error());
  return static_cast<bool>(saved);
}

std::string TableFiles::loadBlockLayoutText() const {
  return documents_.read(slot_.blocksFile()).value_or("");
}

int parseBestResult(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  if (first == last || last - first > 3) return kNoBestResult;
  int value = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return kNoBestResult;
    value = value * 10 + (text[i] - '0');
  }
  return (value >= 1 && value <= kNoBestResult) ? value : kNoBestResult;
}

std::vector<std::string> splitString(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t p = 0;
  for (std::size_t found = text.find(separator, p); found != std::string::npos;
       found = text.find(separator, p)) {
    const bool emptyLeadingField = (p == 0 && found == 0);
    if (!emptyLeadingField) fields.push_back(text.substr(p, found - p));
    p = found + 1;
  }
  if (p < text.size()) fields.push_back(text.substr(p));
  return fields;
}

int randomBetween(int low, int high, double r) {
  return low + static_cast<int>(std::floor(std::fabs((high - low) * r) + 0.5));
}

}  // namespace tiltwick::table
