#pragma once
// The game's start-up: runs once at launch, prepares the display and the phone's system UI,
// loads the services the scenes share, places the two screen caps that stay above every scene
// for the whole run, and enters the title screen.
#include <functional>

#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::screens {

// The start-up's steps, in the order they run.
enum class StartUpStep {
  unbufferConsole,
  hideStatusBar,
  applyImmersiveMode,
  loadSceneManager,
  loadRateAppLib,
  loadParticleEffects,
  enableMultitouch,
  openSettings,
  createStartUpGroup,
  resetAdCount,
  loadAdsLib,
  defineHideAd,
  placeUpperCap,
  placeLowerCap,
  mountSceneView,
  enterTitle,
};

// Told after each step has run, for tests that watch the order.
using StartUpObserver = std::function<void(StartUpStep)>;

// `shared` is the run-time state the scenes share; it must outlive the engine's scenes. Enters
// "main-screen" at the end of the next frame.
void startGame(engine::Engine& engine, libs::SharedState& shared, const StartUpObserver& observer = {});

// Every scene of the game, registered by name with the engine's scene manager.
void registerScenes(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::screens
