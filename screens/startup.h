#pragma once
// The game's start-up: registers every scene and enters the first one.
namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::screens {

void startGame(engine::Engine& engine);

}  // namespace tiltwick::screens
