#pragma once
// The executable's main: flags, the engine in a window or headless, the game's set-up, and
// either real-time play or a scripted or counted headless run.
#include <functional>
#include <string>
#include <vector>

#include "engine/automation/command_line.h"
#include "engine/services/ads/ad_overlay.h"

namespace tiltwick::engine {

class Engine;

// Everything the engine says or shows of the game it runs.
struct AppInfo {
  std::string name;                 // the window's title and --version's answer
  std::string program;              // the command: --help, error messages, the log's prefix
  std::string version;
  std::string documentsFolderName;  // the saved files' folder, in the user's data folder
  std::string defaultAssetDir;
  std::string sampleScene;          // a scene the "no display" hint suggests running headless
  std::vector<std::string> scenes;  // what --help lists as the scenes --scene can enter
  AdCardLook adCard;
  // Registers the scenes and runs the start-up (which enters the first scene). The system event
  // "applicationStart" follows it, before the first frame.
  std::function<void(Engine&)> start;
  // Start-ups that --start-up NAME runs in place of `start`.
  struct OtherStartUp {
    StartUpChoice choice;
    std::function<void(Engine&)> start;
  };
  std::vector<OtherStartUp> otherStartUps;
};

int runApp(const AppInfo& app, const std::vector<std::string>& args);

}  // namespace tiltwick::engine
