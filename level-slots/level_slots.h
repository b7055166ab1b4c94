#pragma once
// Binds the levels to the table scene: each "level<N>" of the level table enters the one table
// with its own slot, and "level1-big-blocks" enters it on level 1's slot with the large blocks.
#include "level-slots/level_table.h"
#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::level_slots {

// Registers "level<N>" for every level of kLevels and the large-block table. Both references
// must outlive the engine's scene manager.
void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::level_slots
