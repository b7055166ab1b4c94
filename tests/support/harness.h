#pragma once
// A headless engine for tests: offscreen drawing, silent recording audio, scripted services and
// a documents folder of its own that is removed afterwards.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::testing {

class Harness {
 public:
  using Setup = std::function<void(engine::Engine&)>;
  using Configure = std::function<void(engine::EngineConfig&)>;
  // `setup` registers the scenes the test needs (and may run a start-up); `configure` may change
  // the engine's configuration first (a simulator, say).
  explicit Harness(const Setup& setup = {}, const Configure& configure = {});

  engine::Engine& engine() { return *engine_; }
  engine::NullAudio& audio();
  const std::filesystem::path& documents() const { return documents_.path(); }
  // Every picture, font or sound that could not be found, as "missing asset: ..." lines.
  std::vector<std::string> missingAssets();
  // Every line the engine logged.
  const std::vector<std::string>& logLines() const { return *log_; }
  // Every trace line, as --trace would print them.
  const std::vector<std::string>& traceLines() const { return *trace_; }

  // Asks for the scene without a transition and runs the frame that enters it.
  void enter(const std::string& scene);
  void step(int frames = 1);
  // Touches in content points; each takes effect in the next frame that runs.
  void down(int id, float x, float y);
  void move(int id, float x, float y);
  void up(int id, float x, float y);
  // Down, one frame, up, one frame.
  void tap(float x, float y);

  // The first object of that name, searching the tree depth-first from the top of the stage.
  engine::DisplayObject* find(const std::string& name);
  engine::Status screenshot(const std::filesystem::path& file);

 private:
  engine::TempFolder documents_;  // outlives the engine
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> trace_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tiltwick::testing
