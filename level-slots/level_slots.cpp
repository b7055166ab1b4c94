/*
 * Registers one scene per level and one more for the large blocks, all built from the same
 * TableScene class and told apart by their TableVariant.
 */
#include "level-slots/level_slots.h"

#include "engine/core/engine.h"
#include "table/scene_catalogue.h"
#include "table/table_pictures.h"
#include "table/table_scene.h"
#include "table/table_variant.h"

namespace tiltwick::level_slots {
namespace {

void registerTable(engine::Engine& engine, libs::SharedState& shared, const table::TableVariant& variant) {
  // Both lambdas hold their own copy of variant, because they can run after the caller's loop
  // variable is gone; engine and shared are held by reference.
  engine.scenes().registerScene(
      variant.sceneName,
      [&engine, &shared, variant] { return std::make_unique<table::TableScene>(engine, shared, variant); },
      [variant] { return table::tablePictureFiles(variant); });
}

}  // namespace

void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared) {
  for (const Level& level : kLevels) {
    table::TableVariant variant = table::TableVariant::mainTable(level.slot);
    variant.offersRating = level.offersRating;
    registerTable(engine, shared, variant);
  }
  registerTable(engine, shared, table::TableVariant::largeBlocks(table::sceneName(table::SceneId::largeBlockTable), kLevels[0].slot));
}

}  // namespace tiltwick::level_slots
