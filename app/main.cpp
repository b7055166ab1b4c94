// Tiltwick: the game's executable.
#include <string>
#include <vector>

#include "engine/automation/app_runner.h"
#include "engine/core/engine.h"
#include "libs/shared_state.h"
#include "screens/app_config.h"
#include "screens/second_network/second_network_startup.h"
#include "screens/startup.h"
#include "table/scene_catalogue.h"

// Describes the game to the engine's generic runner and hands control over: an AppInfo gathers the
// names, asset folder, scene list and start-up callbacks, and what runApp returns becomes the exit
// code. Both callbacks capture one SharedState by reference, so whichever start-up runs works on
// the same state. It lives in this stack frame and therefore outlasts the run.
int main(int argc, char** argv) {
  tiltwick::engine::AppInfo app;
  app.name = tiltwick::screens::kAppConfig.name;
  app.program = "tiltwick";
  app.version = tiltwick::screens::kAppConfig.version;
  app.documentsFolderName = "tiltwick";
  app.defaultAssetDir = TILTWICK_ASSET_DIR;
  app.scenes = tiltwick::screens::sceneList();
  app.sampleScene = tiltwick::table::sceneName(tiltwick::table::SceneId::title);
  app.adCard = {.font = "DroidSans-Bold", .title = "ADVERTISEMENT", .hint = "tap to close"};
  tiltwick::libs::SharedState shared;
  app.start = [&shared](tiltwick::engine::Engine& engine) {
    tiltwick::screens::startGame(engine, shared);
  };
  app.otherStartUps.push_back({{tiltwick::screens::kSecondAdNetworkStartUp,
                                "for a second ad network, its ads through the generic ads interface"},
                               [&shared](tiltwick::engine::Engine& engine) {
                                 (void)tiltwick::screens::startGameOnSecondAdNetwork(engine, shared);
                               }});
  // The program's own path is dropped, so `tiltwick --version` reaches the runner as the single
  // string "--version".
  return tiltwick::engine::runApp(app, std::vector<std::string>(argv + 1, argv + argc));
}
