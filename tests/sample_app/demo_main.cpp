// The demo scene as an executable: the same flags as the game, starting on "demo".
#include <string>
#include <vector>

#include "engine/automation/app_runner.h"
#include "engine/core/engine.h"
#include "tests/sample_app/demo_scene.h"
#include "tests/sample_app/popup_demo.h"

int main(int argc, char** argv) {
  tiltwick::engine::AppInfo app;
  app.name = "Tiltwick demo";
  app.program = "tiltwick-demo";
  app.version = "1.2";
  app.documentsFolderName = "tiltwick-demo";
  app.sampleScene = "demo";
  app.defaultAssetDir = TILTWICK_ASSET_DIR;
  app.start = [](tiltwick::engine::Engine& engine) {
    tiltwick::demo::registerDemo(engine);
    tiltwick::demo::registerPopupDemos(engine);
    engine.scenes().gotoScene("demo");
  };
  return tiltwick::engine::runApp(app, std::vector<std::string>(argv + 1, argv + argc));
}
