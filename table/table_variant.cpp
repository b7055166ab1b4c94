#include "table/table_variant.h"

#include "table/level_slot.h"

namespace tiltwick::table {

TableVariant TableVariant::mainTable(int levelNumber) {
  TableVariant variant;
  variant.sceneName = LevelSlot{levelNumber}.sceneName();
  variant.levelNumber = levelNumber;
  variant.editor = BlockEditorOptions::mainTable();
  variant.offersRating = levelNumber == 1;
  return variant;
}

TableVariant TableVariant::largeBlocks() {
  TableVariant variant;
  variant.sceneName = "level1-big-blocks";
  variant.levelNumber = 1;
  variant.editor = BlockEditorOptions::largeBlocks();
  variant.decoration = kRoundPostDecoration;
  variant.hitThresholds = kLargeBlockHitThresholds;
  variant.offersRating = false;
  variant.blocksAboveMenuOverlay = true;
  variant.plungerReset = PlungerResetTrigger::anyBody;
  variant.freeFlippersEveryFrame = true;
  variant.pendingRunUntilClean = true;
  variant.editLevelAdoptsNewBest = false;
  return variant;
}

}  // namespace tiltwick::table
