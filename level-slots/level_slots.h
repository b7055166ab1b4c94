#pragma once
// Binds level numbers to the table scene: each "level<N>" enters the one table with its own N.
#include <span>

#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::level_slots {

// The levels this build registers so far.
inline constexpr int kRegisteredLevels[] = {1, 10, 11, 12, 13, 14, 15};

// Registers "level<N>" for every level of kRegisteredLevels. Both references must outlive the
// engine's scene manager.
void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared);

// Registers "level<N>" for the given levels.
void registerLevelSlots(engine::Engine& engine, libs::SharedState& shared, std::span<const int> levels);

}  // namespace tiltwick::level_slots
