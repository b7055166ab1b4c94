#include "engine/automation/app_runner.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <tuple>
#include <utility>

#include "engine/automation/command_line.h"
#include "engine/automation/script.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"
#include "engine/device/printable_text.h"
#include "engine/storage/documents_folder.h"

namespace tiltwick::engine {
namespace {

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int runApp(const AppInfo& app, const std::vector<std::string>& args) {
  const std::string& program = app.program;
  auto fail = [&program](const std::string& message) {
    // Its parts are escaped and cut where they are quoted; this keeps the whole line safe too.
    std::cerr << program << ": " << printable(message, 8 * printableLength) << "\n";
    return 1;
  };
  const Result<CommandLine> parsed = parseCommandLine(args);
  if (!parsed) return fail(parsed.error());
  const CommandLine& cl = parsed.value();
  if (cl.help) {
    std::vector<StartUpChoice> choices;
    for (const AppInfo::OtherStartUp& other : app.otherStartUps) choices.push_back(other.choice);
    std::cout << usage(program, choices, app.scenes);
    return 0;
  }
  if (cl.version) {
    std::cout << app.name << " " << app.version << "\n";
    return 0;
  }
  if (!cl.headless && (cl.frames || cl.script || cl.screenshot || cl.window))
    return fail("--frames, --script, --screenshot and --window need --headless");
  if (!cl.headless && !hasDisplay()) {
    std::cerr << program << ": no display to open a window on. Run headless instead, for example:\n"
              << "  " << program << " --headless --scene " << app.sampleScene
              << " --frames 90 --screenshot shot.png\n";
    return 1;
  }

  const std::function<void(Engine&)>* start = &app.start;
  if (cl.startUp) {
    start = nullptr;
    for (const AppInfo::OtherStartUp& other : app.otherStartUps)
      if (other.choice.name == *cl.startUp) start = &other.start;
    if (!start) return fail("no start-up named '" + printable(*cl.startUp) + "' (try --help)");
  }

  std::vector<ScriptCommand> script;
  if (cl.script) {
    auto commands = loadScript(*cl.script);
    if (!commands) return fail(commands.error());
    script = std::move(commands).value();
  }
  // A folder that lacks some files still plays, with each missing file named; no folder at
  // all is a mistyped flag.
  if (std::error_code ec; cl.assets && !std::filesystem::is_directory(*cl.assets, ec))
    return fail("no assets folder at " + printable(cl.assets->string()));

  EngineConfig config;
  config.headless = cl.headless;
  config.simulator = cl.simulator;
  config.renderer = cl.renderer;
  config.assetDir = cl.assets ? *cl.assets : std::filesystem::path(app.defaultAssetDir);
  config.documentsDir = cl.documents ? *cl.documents : defaultDocumentsPath(app.documentsFolderName);
  if (cl.window) std::tie(config.headlessWidth, config.headlessHeight) = *cl.window;
  config.log = standardErrorLog(program);
  config.windowTitle = app.name;
  config.adCard = app.adCard;
  // A window plays a fresh game each time; a headless run repeats unless told otherwise.
  config.seed = cl.seed ? *cl.seed
                        : cl.headless ? EngineConfig::defaultSeed
                                      : static_cast<std::uint32_t>(std::time(nullptr));
  if (cl.trace) config.trace = standardErrorTrace();
  try {
    Engine engine(config);
    engine.services().ads.setDefaultResponse({.outcome = cl.ads});
    engine.services().genericAds.setDefaultResponse({.outcome = cl.ads});
    if (cl.networkOnline) engine.services().answerReachabilityWith(*cl.networkOnline);
    (*start)(engine);
    // The platform reports the start once the game's start-up has run, as a phone does.
    engine.device().emitSystemEvent(SystemEventType::applicationStart);
    // The start-up's own first scene is entered first; --scene then replaces it.
    engine.runFrame();
    if (cl.scene) {
      if (!engine.scenes().has(*cl.scene))
        return fail("no scene named '" + printable(*cl.scene) + "' (--help lists them)");
      engine.scenes().gotoScene(*cl.scene, Effect::none);
      engine.runFrame();
    }
    if (!cl.headless) {
      engine.runWindowed();
      return 0;
    }
    // The frames after a script may still meet an alert that one of its answers does not fit.
    Status played = runScript(engine, script);
    if (played) played = runFrames(engine, cl.frames.value_or(0));
    if (!played) return fail((cl.script ? printable(cl.script->string()) + ": " : "") + played.error());
    // Stopped between frames, so every save has landed whole; the run's end is not reached.
    if (engine.interrupted()) return fail("stopped by a signal before the end of the run");
    if (cl.screenshot) {
      if (Status written = engine.writeScreenshot(*cl.screenshot); !written) return fail(written.error());
    }
    return 0;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace tiltwick::engine
