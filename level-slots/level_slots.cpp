#include "level-slots/level_slots.h"

#include "engine/core/engine.h"
#include "table/table_scene.h"
#include "table/table_variant.h"

namespace tiltwick::level_slots {
namespace {

void registerTable(engine::Engine& engine, libs::SharedState& shared, const table::TableVariant& variant) {
  engine.scenes().registerScene(variant.sceneName, [&engine, &shared, variant] {
    return std::make_unique<table::TableScene>(engine, shared, variant);
  });
}

}  // namespace

void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared) {
  registerLevelSlots(engine, shared, kRegisteredLevels);
  registerLargeBlockTable(engine, shared);
}

void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared, std::span<const int> levels) {
  for (int level : levels) registerTable(engine, shared, table::TableVariant::mainTable(level));
}

void registerLargeBlockTable(engine::Engine& engine, libs::SharedState& shared) {
  registerTable(engine, shared, table::TableVariant::largeBlocks());
}

}  // namespace tiltwick::level_slots
