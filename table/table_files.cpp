/*
 * Reads and writes one level slot's files through the documents folder, with every write going
 * through save, which logs a failure, and turns best-result text and random fractions into whole
 * numbers within bounds.
 */
#include "table/table_files.h"

#include <cmath>

#include "libs/common/integer_text.h"

namespace tiltwick::table {

std::string TableFiles::readHighScoreFile() const {
  // Damaged text is returned as it stands; parseBestResult is what turns it into 5.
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
  const auto value = libs::common::readInteger(text, libs::common::IntegerSign::digitsOnly);
  // The range is tested before the cast, so "0" and "6" both give 5.
  return value && *value >= 1 && *value <= kNoBestResult ? static_cast<int>(*value) : kNoBestResult;
}

int randomBetween(int low, int high, double r) {
  // With low 2 and high 5, r = 0.5 gives floor(1.5 + 0.5) = 2, so the answer is 4.
  return low + static_cast<int>(std::floor(std::fabs((high - low) * r) + 0.5));
}

}  // namespace tiltwick::table
