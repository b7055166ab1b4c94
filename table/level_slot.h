#pragma once
// A level is a save slot of the one table: its scene, loader, files and HUD text are all named
// after its number, written in decimal without padding.
#include <string>

namespace tiltwick::table {

struct LevelSlot {
  int levelNumber = 1;

  std::string sceneName() const { return "level" + number(); }
  std::string loaderName() const { return "load-level-" + number(); }
  std::string blocksFile() const { return "level" + number() + "blocks.txt"; }
  std::string highScoreFile() const { return "level" + number() + "highscore.txt"; }
  std::string markerFile() const { return "level" + number() + ".txt"; }
  // What the completion marker holds.
  std::string markerText() const { return "level" + number(); }
  std::string hudText() const { return "LEVEL " + number(); }

 private:
  std::string number() const { return std::to_string(levelNumber); }
};

}  // namespace tiltwick::table
