#pragma once
// The table's level and its layout as the editor keeps it; a fresh value at every entry. The
// game's own state is GameState (game_flow.h).
#include "table/block_layout.h"

namespace tiltwick::table {

struct TableState {
  int levelNumber = 1;
  // The blocks the layout places, counted whenever it is built or changed.
  int blocksPlaced = 0;
  // The palette block picked; 1 erases.
  int selectedBlockId = 1;
  BlockLayout blockLayout{mainBlockGrid()};
};

}  // namespace tiltwick::table
