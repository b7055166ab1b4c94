#pragma once
// Binds level numbers to the table scene: each "level<N>" enters the one table with its own N,
// and "level1-big-blocks" enters it as level 1 with the large blocks.
#include <span>

#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::level_slots {

// The levels this build registers so far.
inline constexpr int kRegisteredLevels[] = {1, 10, 11, 12, 13, 14, 15};

// Registers "level<N>" for every level of kRegisteredLevels and the large-block table. Both
// references must outlive the engine's scene manager.
void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared);

// Registers "level<N>" for the given levels.
void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared, std::span<const int> levels);

// Registers "level1-big-blocks", level 1 with the large blocks. Nothing in the game asks for it.
void registerLargeBlockTable(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::level_slots
