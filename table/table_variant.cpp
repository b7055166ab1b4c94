/*
 * Each factory starts from the struct's default values and overrides only what its table changes,
 * so a new field needs a default that suits both.
 */
#include "table/table_variant.h"

namespace tiltwick::table {

TableVariant TableVariant::mainTable(const LevelSlot& slot) {
  TableVariant variant;
  variant.sceneName = slot.sceneName();
  variant.slot = slot;
  variant.editor = BlockEditorOptions::mainTable();
  return variant;
}

TableVariant TableVariant::largeBlocks(std::string sceneName, const LevelSlot& slot) {
  TableVariant variant;
  // The caller's name replaces slot.sceneName(), so this scene can be registered beside the main
  // table of the same slot.
  variant.sceneName = std::move(sceneName);
  variant.slot = slot;
  variant.editor = BlockEditorOptions::largeBlocks();
  variant.decoration = kRoundPostDecoration;
  variant.hitSounds = kLargeBlockHitSounds;
  variant.offersRating = false;
  variant.blocksAboveMenuOverlay = true;
  variant.plungerReset = PlungerResetTrigger::anyBody;
  variant.freeFlippersEveryFrame = true;
  variant.pendingRunUntilClean = true;
  variant.editLevelAdoptsNewBest = false;
  return variant;
}

}  // namespace tiltwick::table
