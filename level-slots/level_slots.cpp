#include "level-slots/level_slots.h"

#include "engine/core/engine.h"
#include "table/level_slot.h"
#include "table/table_scene.h"

namespace tiltwick::level_slots {

void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared) {
  registerLevelSlots(engine, shared, kRegisteredLevels);
}

void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared, std::span<const int> levels) {
  for (int level : levels) {
    engine.scenes().registerScene(table::LevelSlot{level}.sceneName(), [&engine, &shared, level] {
      return std::make_unique<table::TableScene>(engine, shared, level);
    });
  }
}

}  // namespace tiltwick::level_slots
