#pragma once
// The executable's flags: a windowed game by default, or a headless run that can be scripted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/render/renderer_choice.h"
#include "engine/services/ads/stand_in_ad_plugin.h"

namespace tiltwick::engine {

struct CommandLine {
  bool headless = false;
  bool simulator = false;
  bool help = false;
  bool version = false;
  RendererChoice renderer = RendererChoice::automatic;
  std::optional<std::string> scene;
  std::optional<long> frames;
  std::optional<std::uint32_t> seed;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> documents;
  std::optional<std::filesystem::path> assets;
  // Headless: draw as a window of width × height pixels would.
  std::optional<std::pair<int, int>> window;
  // How the stand-in ad networks answer every load (the plug-in) and show (the generic interface).
  AdOutcome ads = AdOutcome::fill;
  // A fixed answer of the reachability probe; none: offline headless, the real probe in a window.
  std::optional<bool> networkOnline;
  bool trace = false;
  // One of the game's other start-ups to run in place of its own; none: its own.
  std::optional<std::string> startUp;
};

// A start-up the game offers besides its own, as --help lists it.
struct StartUpChoice {
  std::string name;
  std::string summary;  // a few words
};

// Returns the parsed flags, or an error message naming the bad argument.
Result<CommandLine> parseCommandLine(const std::vector<std::string>& args);

// `startUps`: the game's other start-ups, listed under --start-up; `scenes`: what --scene can
// enter, listed under it.
std::string usage(const std::string& program, const std::vector<StartUpChoice>& startUps = {},
                  const std::vector<std::string>& scenes = {});

}  // namespace tiltwick::engine
