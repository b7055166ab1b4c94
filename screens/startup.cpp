#include "screens/startup.h"

#include <cstdio>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"
#include "level-slots/level_slots.h"
#include "libs/ads/ads_lib.h"
#include "libs/immersive_mode.h"
#include "libs/rate_app/rate_app_lib.h"
#include "screens/help_screen.h"
#include "screens/level_loader.h"
#include "screens/level_page.h"
#include "screens/more_games_screen.h"
#include "screens/page_interlude.h"
#include "screens/scene_names.h"
#include "screens/title_screen.h"

namespace tiltwick::screens {

using namespace engine;

namespace {

constexpr const char* kScreenCap = "ends-1.png";
constexpr float kCapWidth = 600, kCapHeight = 256;

void unbufferConsole() {
  std::fflush(stdout);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::cout << std::unitbuf;
}

void hideStatusBar(Device& device) {
  if (device.platformName() != "Android") device.setStatusBarHidden(true);
}

void openSettings(Engine& engine) {
  // Nothing reads these back; a file holding no JSON object is replaced by them whole. A failed
  // write is the store's to log, and the start-up goes on.
  SettingsStore store(engine.documents(), engine.log());
  store.traceWritesTo(engine.trace());
  (void)store.open({{"isSoundOn", true}, {"isMusicOn", true}, {"adCount", 1}});
}

Image& placeCap(Group& stage, const char* name, float centreY, float rotation) {
  auto* cap = stage.add<Image>(kScreenCap, kCapWidth, kCapHeight);
  cap->name = name;
  cap->setPosition(kCapWidth / 2, centreY);
  cap->setRotation(rotation);
  cap->toFront();
  return *cap;
}

void mountSceneView(Engine& engine, Group& startUpGroup) {
  Group& sceneView = engine.sceneView();
  startUpGroup.insert(sceneView.parent()->remove(&sceneView));
}

}  // namespace

void registerScenes(Engine& engine, libs::SharedState& shared) {
  SceneManager& scenes = engine.scenes();
  scenes.registerScene(kTitleScene, [&engine, &shared] { return std::make_unique<TitleScreen>(engine, shared); });
  scenes.registerScene(kHelpScene, [&engine] { return std::make_unique<HelpScreen>(engine); });
  scenes.registerScene(kMoreGamesScene, [&engine] { return std::make_unique<MoreGamesScreen>(engine); });
  registerLevelPages(engine);
  registerPageInterludes(engine);
  registerLevelLoaders(engine, shared);
  level_slots::registerLevelSlots(engine, shared);
}

void startGame(Engine& engine, libs::SharedState& shared, const StartUpObserver& observer) {
  auto done = [&observer](StartUpStep step) {
    if (observer) observer(step);
  };
  // The game's stage: the particles and the ad overlay stay above it.
  Group& stage = engine.gameLayer();

  unbufferConsole();
  done(StartUpStep::unbufferConsole);
  hideStatusBar(engine.device());
  done(StartUpStep::hideStatusBar);
  libs::applyImmersiveMode(engine.device());
  done(StartUpStep::applyImmersiveMode);
  registerScenes(engine, shared);
  done(StartUpStep::loadSceneManager);
  libs::loadRateAppLib(engine, shared);
  done(StartUpStep::loadRateAppLib);
  shared.particles = &engine.particles();
  done(StartUpStep::loadParticleEffects);
  engine.device().setMultitouchEnabled(true);
  done(StartUpStep::enableMultitouch);
  openSettings(engine);
  done(StartUpStep::openSettings);
  Group& startUpGroup = *stage.add<Group>();
  startUpGroup.name = "startUpGroup";
  done(StartUpStep::createStartUpGroup);
  shared.adCount = 1;
  done(StartUpStep::resetAdCount);
  libs::loadAdsLib(engine, shared);
  done(StartUpStep::loadAdsLib);
  shared.hideAd = [] {};
  done(StartUpStep::defineHideAd);
  // Their inner edges lie on the content area's top and bottom edges.
  placeCap(stage, "upperCap", -kCapHeight / 2, 0);
  done(StartUpStep::placeUpperCap);
  placeCap(stage, "lowerCap", 1024 + kCapHeight / 2, 180);
  done(StartUpStep::placeLowerCap);
  mountSceneView(engine, startUpGroup);
  done(StartUpStep::mountSceneView);
  engine.scenes().gotoScene(kTitleScene, Effect::none);
  done(StartUpStep::enterTitle);
}

}  // namespace tiltwick::screens
