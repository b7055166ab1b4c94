/*
 * Converts between level numbers, rows of kLevels and button places, with each page's firstLevel
 * as the link.
 */
#include "level-slots/level_table.h"

namespace tiltwick::level_slots {

const Level* levelNumbered(int n) {
  if (n < 1 || n > kLevelCount) return nullptr;
  return &kLevels[n - 1];
}

LevelButtonPlace buttonPlaceOf(const Level& level) {
  constexpr int kPerPage = kPageRows * kPageColumns;
  const int n = level.slot.levelNumber;
  // For level 37, (37 - 1) / 25 gives the second page, which starts at 26; i is then 11, so row 3,
  // column 2, centred at (202, 460).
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
