#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/app_runner.h"
#include "engine/core/engine.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::engine {
namespace {

// What the start-up listens for hears the start once, after the start-up and before any frame.
TEST(AppStart, TheStartIsReportedOnceAfterTheStartUp) {
  TempFolder documents;
  std::vector<std::string> heard;
  TaskHandle listener;
  AppInfo app;
  app.name = app.program = "start-test";
  app.defaultAssetDir = TILTWICK_ASSET_DIR;
  app.start = [&](Engine& engine) {
    listener = engine.device().addSystemEventListener([&heard, &engine](const SystemEvent& e) {
      heard.push_back(std::string(systemEventName(e.type)) + " at frame " + std::to_string(engine.frameCount()));
    });
  };
  EXPECT_EQ(runApp(app, {"--headless", "--documents", documents.path().string(), "--frames", "3"}), 0);
  EXPECT_EQ(heard, std::vector<std::string>{"applicationStart at frame 0"});
}

}  // namespace
}  // namespace tiltwick::engine
