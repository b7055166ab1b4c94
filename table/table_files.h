#pragma once
// The per-level file layer of the table: the layout, the best result and the completion marker
// of one level slot, in the app's documents folder. Every write replaces its file whole; a write
// that fails leaves the old file, logs one line and is otherwise unseen by the player.
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/log_line.h"
#include "engine/storage/documents_folder.h"
#include "table/level_slot.h"

namespace tiltwick::table {

// The best result when the level has none yet; also what a damaged best file reads as.
inline constexpr int kNoBestResult = 5;

class TableFiles {
 public:
  TableFiles(const engine::DocumentsFolder& documents, LevelSlot slot, engine::LogLine log)
      : documents_(documents), slot_(slot), log_(std::move(log)) {}

  // The whole text of the best file; a missing or unreadable one is first written holding "5".
  std::string readHighScoreFile() const;
  // A failed write leaves the old file as it was and returns false.
  bool writeHighScoreFile(int value) const;
  // Creates the marker holding "level<N>" only while it is missing.
  void markLevelComplete() const;
  void saveBlockLayout(const std::string& text) const;
  // "" when the layout file is missing or unreadable; writes nothing.
  std::string loadBlockLayoutText() const;

  const LevelSlot& slot() const { return slot_; }

 private:
  // False when the file could not be replaced (the log has the reason).
  bool save(const std::string& name, std::string_view content) const;

  const engine::DocumentsFolder& documents_;
  LevelSlot slot_;
  engine::LogLine log_;
};

// The number a best file's text spells: a decimal integer from 1 to 5, white space around it
// allowed; anything else reads as 5 (and the file is left as it is until the table writes it).
int parseBestResult(const std::string& text);

// low + |(high − low) × r| rounded to the nearest whole number, halves up; r in [0, 1).
int randomBetween(int low, int high, double r);

}  // namespace tiltwick::table
