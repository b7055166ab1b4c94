#pragma once
// What tells one table scene from another: the level slot, the block editor's grid, the
// decoration, the contact sounds and the few behaviour switches the large-block table turns.
// Everything not named here is the same in every table.
#include <string>

#include "table/block_editor.h"
#include "table/hit_sounds.h"
#include "table/level_slot.h"
#include "table/plunger.h"
#include "table/table_bodies.h"

namespace tiltwick::table {

struct TableVariant {
  // The name the scene is registered under.
  std::string sceneName;
  // The slot whose files, HUD label and loader the scene uses.
  LevelSlot slot;
  // The grid, its squares and blocks, the selection frame and the close button.
  BlockEditorOptions editor;
  DecorationLook decoration = kPostDecoration;
  HitSoundTable hitSounds = kTableHitSounds;
  // The rating prompt after a new best.
  bool offersRating = false;
  // Neither a grid touch nor a layout load raises the menu overlay, so blocks added since the
  // latest raise lie above it.
  bool blocksAboveMenuOverlay = false;
  PlungerResetTrigger plungerReset = PlungerResetTrigger::plungerOnly;
  // Every frame, a flipper whose button is not held becomes dynamic again.
  bool freeFlippersEveryFrame = false;
  // The leave lets this scene's FrameTimers and the flipper returns run on; clean cancels them,
  // and only them, so a loader entered meanwhile keeps its own timers.
  bool pendingRunUntilClean = false;
  // EDIT LEVEL after a completion that beat the best makes it the best to beat.
  bool editLevelAdoptsNewBest = true;

  const BlockGrid& grid() const { return *editor.grid; }

  // The table of the slot, registered under the slot's scene name; it offers no rating.
  static TableVariant mainTable(const LevelSlot& slot);
  // The slot's table with 62-point blocks on an 11 × 7 grid, under a scene name of its own.
  static TableVariant largeBlocks(std::string sceneName, const LevelSlot& slot);
};

}  // namespace tiltwick::table
