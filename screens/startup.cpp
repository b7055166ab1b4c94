/*
 * Brings the game from launch to the request for its title scene. startGame runs the opening
 * steps, then its own settings and ads steps, then the closing steps; the opening and closing
 * parts are separate functions so that another start-up can put different steps between them.
 * Scenes are registered early and asked for last, since their factories use the shared state that
 * the steps between fill in. The observer hears of a step only after it has run.
 */
#include "screens/startup.h"

#include <cstdio>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"
#include "level-slots/level_slots.h"
#include "level-slots/level_table.h"
#include "libs/ads/ads_lib.h"
#include "libs/immersive_mode.h"
#include "libs/rate_app/rate_app_lib.h"
#include "screens/earlier_title/earlier_title_screen.h"
#include "screens/help_screen.h"
#include "screens/level_loader.h"
#include "screens/level_page.h"
#include "screens/more_games_screen.h"
#include "screens/page_interlude.h"
#include "screens/title_screen.h"
#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

namespace {

constexpr const char* kScreenCap = "ends-1.png";
constexpr float kCapWidth = 600, kCapHeight = 256;

void unbufferConsole() {
  // Text already buffered goes out before the mode changes; unitbuf then makes std::cout flush
  // after each output.
  std::fflush(stdout);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::cout << std::unitbuf;
}

// Android is left out here; its system UI is handled by the applyImmersiveMode call that follows
// in runOpeningSteps.
void hideStatusBar(Device& device) {
  if (device.platformName() != "Android") device.setStatusBarHidden(true);
}

void openSettings(Engine& engine) {
  // Nothing reads these back; a file holding no JSON object is replaced by them whole. A failed
  // write is the store's to log, and the start-up goes on.
  SettingsStore store(engine.documents(), engine.log());
  // Set before open, so that a write made while opening is traced too.
  store.traceWritesTo(engine.trace());
  (void)store.open({{"isSoundOn", true}, {"isMusicOn", true}, {"adCount", 1}});
}

Image& placeCap(Group& stage, const char* name, float centreY, float rotation) {
  auto* cap = stage.add<Image>(kScreenCap, kCapWidth, kCapHeight);
  cap->name = name;
  cap->setPosition(kCapWidth / 2, centreY);
  cap->setRotation(rotation);
  // Puts the cap above the start-up group, which is already on the same stage.
  cap->toFront();
  return *cap;
}

// Moves the scene manager's view under the start-up group. remove hands over ownership and insert
// takes it, so the view is never destroyed on the way. The view must have a parent when this runs.
void mountSceneView(Engine& engine, Group& startUpGroup) {
  Group& sceneView = engine.sceneView();
  startUpGroup.insert(sceneView.parent()->remove(&sceneView));
}

}  // namespace

void reportStep(const StartUpObserver& observer, StartUpStep step) {
  if (observer) observer(step);
}

// The factories only capture references here; a screen is built when its factory is called, so
// shared may still be filled in after registration. Registration must come before the first
// gotoScene.
void registerScenes(Engine& engine, libs::SharedState& shared) {
  SceneManager& scenes = engine.scenes();
  scenes.registerScene(sceneName(SceneId::title),
                       [&engine, &shared] { return std::make_unique<TitleScreen>(engine, shared); });
  scenes.registerScene(sceneName(SceneId::help), [&engine] { return std::make_unique<HelpScreen>(engine); });
  scenes.registerScene(sceneName(SceneId::moreGames),
                       [&engine] { return std::make_unique<MoreGamesScreen>(engine); });
  registerEarlierTitleScreen(engine, shared);
  registerLevelPages(engine);
  registerPageInterludes(engine);
  registerLevelLoaders(engine, shared);
  level_slots::registerLevelSlots(engine, shared);
}

std::vector<std::string> sceneList() {
  std::vector<std::string> names;
  for (const table::SceneEntry& entry : table::kSceneCatalogue) names.emplace_back(entry.name);
  // The levels are shown by their first and last names only, so kLevels must hold at least one
  // entry.
  const table::LevelSlot& first = level_slots::kLevels[0].slot;
  const table::LevelSlot& last = level_slots::kLevels[level_slots::kLevelCount - 1].slot;
  names.push_back(first.sceneName() + " … " + last.sceneName());
  names.push_back(first.loaderName() + " … " + last.loaderName());
  return names;
}

void runOpeningSteps(Engine& engine, libs::SharedState& shared, const StartUpObserver& observer) {
  unbufferConsole();
  reportStep(observer, StartUpStep::unbufferConsole);
  hideStatusBar(engine.device());
  reportStep(observer, StartUpStep::hideStatusBar);
  libs::applyImmersiveMode(engine.device());
  reportStep(observer, StartUpStep::applyImmersiveMode);
  registerScenes(engine, shared);
  reportStep(observer, StartUpStep::loadSceneManager);
  libs::loadRateAppLib(engine, shared);
  reportStep(observer, StartUpStep::loadRateAppLib);
  // A plain pointer to the engine's own object: the shared state does not own it, and it is good
  // only while the engine lives.
  shared.particles = &engine.particles();
  reportStep(observer, StartUpStep::loadParticleEffects);
  engine.device().setMultitouchEnabled(true);
  reportStep(observer, StartUpStep::enableMultitouch);
}

// Must run before runClosingSteps, which needs the group and places the caps above it.
Group& createStartUpGroup(Engine& engine, const StartUpObserver& observer) {
  // The game's stage: the particles and the ad overlay stay above it.
  Group& startUpGroup = *engine.gameLayer().add<Group>();
  startUpGroup.name = "startUpGroup";
  reportStep(observer, StartUpStep::createStartUpGroup);
  return startUpGroup;
}

void runClosingSteps(Engine& engine, Group& startUpGroup, const StartUpObserver& observer) {
  Group& stage = engine.gameLayer();
  // Their inner edges lie on the content area's top and bottom edges.
  placeCap(stage, "upperCap", -kCapHeight / 2, 0);
  reportStep(observer, StartUpStep::placeUpperCap);
  // The centre is 1024 + 128 = 1152, so the cap covers 1024 to 1280. The half turn makes the same
  // edge of the picture face inwards as on the upper cap, which covers -256 to 0.
  placeCap(stage, "lowerCap", 1024 + kCapHeight / 2, 180);
  reportStep(observer, StartUpStep::placeLowerCap);
  // The view goes inside a group that lies below the caps, so scenes stay beneath them although it
  // is mounted later.
  mountSceneView(engine, startUpGroup);
  reportStep(observer, StartUpStep::mountSceneView);
  engine.scenes().gotoScene(sceneName(SceneId::title), Effect::none);
  reportStep(observer, StartUpStep::enterTitle);
}

void startGame(Engine& engine, libs::SharedState& shared, const StartUpObserver& observer) {
  runOpeningSteps(engine, shared, observer);
  openSettings(engine);
  reportStep(observer, StartUpStep::openSettings);
  Group& startUpGroup = createStartUpGroup(engine, observer);
  shared.adCount = 1;
  reportStep(observer, StartUpStep::resetAdCount);
  libs::loadAdsLib(engine, shared);
  reportStep(observer, StartUpStep::loadAdsLib);
  // Set after loadAdsLib, so this does-nothing function is the one that stays; scenes can call
  // hideAd under either start-up.
  shared.hideAd = [] {};
  reportStep(observer, StartUpStep::defineHideAd);
  runClosingSteps(engine, startUpGroup, observer);
}

}  // namespace tiltwick::screens
