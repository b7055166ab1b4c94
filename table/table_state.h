#pragma once
// Everything the table keeps between events; a fresh value at every entry.
#include "table/block_layout.h"
#include "table/table_files.h"

namespace tiltwick::table {

struct TableState {
  int levelNumber = 1;
  // 5 once the four balls are used up.
  int currentBall = 1;
  // The number the ball counter shows; moves with currentBall.
  int displayedBall = 1;
  int ballsPerGame = 4;
  // The ball on which the latest block fell; at a completion, the balls used.
  int gameResult = 0;
  // Set when the ball reaches the drain, cleared when it is back.
  bool ballLost = false;
  int blocksCleared = 0;
  int blocksPlaced = 0;
  // The palette block picked; 1 erases.
  int selectedBlockId = 1;
  // The best result as this visit knows it; 5 = none yet.
  int loadedHighScore = kNoBestResult;
  BlockLayout blockLayout{mainBlockGrid()};

  // A game can be played: balls are left and blocks stand.
  bool gameInProgress() const { return currentBall <= ballsPerGame && blocksCleared < blocksPlaced; }
};

}  // namespace tiltwick::table
