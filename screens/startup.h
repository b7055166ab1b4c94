#pragma once
// The game's start-up: registers every scene and enters the first one.
#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::screens {

// `shared` is the run-time state the scenes share; it must outlive the engine's scenes.
void startGame(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::screens
