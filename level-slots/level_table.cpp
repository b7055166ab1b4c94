#include "level-slots/level_table.h"

#include <charconv>

namespace tiltwick::level_slots {
namespace {

// The first button's centre and the distance between neighbours, in content points.
constexpr engine::Point kFirstButtonCentre{102, 260};
constexpr float kButtonSpacing = 100;

}  // namespace

const Level* levelNumbered(int n) {
  if (n < 1 || n > kLevelCount) return nullptr;
  return &kLevels[n - 1];
}

const Level* levelOfScene(std::string_view sceneName) {
  constexpr std::string_view kPrefix = "level";
  if (!sceneName.starts_with(kPrefix)) return nullptr;
  const std::string_view digits = sceneName.substr(kPrefix.size());
  // from_chars would take a leading zero; no level is written with one.
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return nullptr;
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc{} || end != digits.data() + digits.size()) return nullptr;
  return levelNumbered(n);
}

LevelButtonPlace buttonPlaceOf(const Level& level) {
  constexpr int kPerPage = kPageRows * kPageColumns;
  const int n = level.slot.levelNumber;
  const LevelPage& page = kLevelPages[(n - 1) / kPerPage];
  const int i = n - page.firstLevel;
  const int row = i / kPageColumns + 1;
  const int column = i % kPageColumns + 1;
  return {&page, row, column,
          {kFirstButtonCentre.x + kButtonSpacing * static_cast<float>(column - 1),
           kFirstButtonCentre.y + kButtonSpacing * static_cast<float>(row - 1)}};
}

const Level* levelAt(const LevelPage& page, int row, int column) {
  if (row < 1 || row > kPageRows || column < 1 || column > kPageColumns) return nullptr;
  return levelNumbered(page.firstLevel + kPageColumns * (row - 1) + (column - 1));
}

}  // namespace tiltwick::level_slots
