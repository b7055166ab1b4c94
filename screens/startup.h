#pragma once
// The game's start-up: runs once at launch, prepares the display and the phone's system UI,
// loads the services the scenes share, places the two screen caps that stay above every scene
// for the whole run, and enters the title screen.
#include <functional>
#include <string>
#include <vector>

#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
class Group;
}

namespace tiltwick::screens {

// The start-up's steps, in the order they run; the last four are the second ad network's start-up's
// own (second_network/second_network_startup.h).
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
  makeGenericAdsAvailable,
  setAdCounters,
  initGenericAds,
  defineAdFunctions,
};

// Told after each step has run, for tests that watch the order.
using StartUpObserver = std::function<void(StartUpStep)>;
// Tells the observer, if there is one, that `step` has run.
void reportStep(const StartUpObserver& observer, StartUpStep step);

// `shared` is the run-time state the scenes share; it must outlive the engine's scenes. Enters
// "main-screen" at the end of the next frame.
void startGame(engine::Engine& engine, libs::SharedState& shared, const StartUpObserver& observer = {});

// Every scene of the game, registered by name with the engine's scene manager.
void registerScenes(engine::Engine& engine, libs::SharedState& shared);
// What registerScenes registers, as --help lists it: the catalogue's scenes by name, the levels'
// tables and loaders each as one range.
std::vector<std::string> sceneList();

// The steps both start-ups share, each in the same place of both.
// Console unbuffered, status bar, system UI, scenes registered, rating service, particles,
// multitouch.
void runOpeningSteps(engine::Engine& engine, libs::SharedState& shared, const StartUpObserver& observer);
// The group on the game's stage that is to hold the scene manager's view.
engine::Group& createStartUpGroup(engine::Engine& engine, const StartUpObserver& observer);
// The two screen caps, the scene manager's view put into the start-up group, and "main-screen"
// asked for without a transition.
void runClosingSteps(engine::Engine& engine, engine::Group& startUpGroup, const StartUpObserver& observer);

}  // namespace tiltwick::screens
