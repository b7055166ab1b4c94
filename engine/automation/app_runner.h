#pragma once
// The executable's main: flags, the engine in a window or headless, the game's set-up, and
// either real-time play or a scripted or counted headless run.
#include <functional>
#include <string>
#include <vector>

namespace tiltwick::engine {

class Engine;

struct AppInfo {
  std::string name;
  std::string version;
  std::string defaultAssetDir;
  // Registers the scenes and runs the start-up (which enters the first scene).
  std::function<void(Engine&)> start;
};

int runApp(const AppInfo& app, const std::vector<std::string>& args);

}  // namespace tiltwick::engine
