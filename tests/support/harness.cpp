/*
 * Sets up an engine for a test and drives it by hand. The constructor fills in a configuration,
 * lets the test change it, builds the engine and only then runs the test's setup. After that time
 * moves only through runFrame, and touches wait in the engine's queue until a frame runs.
 */
#include "tests/support/harness.h"

namespace tiltwick::testing {
namespace {

// Goes through children from last to first, so of two siblings with the same name the later one is
// found.
engine::DisplayObject* findIn(engine::DisplayObject& object, const std::string& name) {
  if (object.name == name) return &object;
  if (auto* group = dynamic_cast<engine::Group*>(&object))
    for (std::size_t i = group->numChildren(); i-- > 0;)
      if (auto* found = findIn(*group->child(i), name)) return found;
  return nullptr;
}

}  // namespace

Harness::Harness(const Setup& setup, const Configure& configure) {
  engine::EngineConfig config;
  config.headless = true;
  config.assetDir = TILTWICK_ASSET_DIR;
  config.documentsDir = documents_.path();
  // Captures the shared list rather than the harness, so the callback keeps the list alive itself.
  config.log = [log = log_, print = engine::standardErrorLog()](const std::string& line) {
    log->push_back(line);
    print(line);
  };
  config.trace = [trace = trace_](const std::string& line) { trace->push_back(line); };
  // Comes after the defaults so that a test can override them, including the log and trace
  // callbacks.
  if (configure) configure(config);
  engine_ = std::make_unique<engine::Engine>(config);
  if (setup) setup(*engine_);
}

engine::NullAudio& Harness::audio() { return dynamic_cast<engine::NullAudio&>(engine_->audio()); }

std::vector<std::string> Harness::missingAssets() {
  engine_->draw();  // pictures and fonts load when first drawn
  std::vector<std::string> lines;
  for (const auto& missing : engine_->renderTarget().missingAssets()) lines.push_back(missing.message());
  // Missing sounds are recognised only by this wording in the log.
  for (const auto& line : *log_)
    if (line.find("sound file") != std::string::npos) lines.push_back(line);
  return lines;
}

void Harness::enter(const std::string& scene) {
  engine_->scenes().gotoScene(scene, engine::Effect::none);
  engine_->runFrame();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->runFrame();
}

void Harness::down(int id, float x, float y) { engine_->queueTouch(id, engine::TouchPhase::began, {x, y}); }
void Harness::move(int id, float x, float y) { engine_->queueTouch(id, engine::TouchPhase::moved, {x, y}); }
void Harness::up(int id, float x, float y) { engine_->queueTouch(id, engine::TouchPhase::ended, {x, y}); }

void Harness::tap(float x, float y) {
  // Both touches need the same id, and the frame between them keeps press and release apart.
  down(-1, x, y);
  step();
  up(-1, x, y);
  step();
}

engine::DisplayObject* Harness::find(const std::string& name) {
  return findIn(engine_->stage().root(), name);
}

engine::Status Harness::screenshot(const std::filesystem::path& file) { return engine_->writeScreenshot(file); }

}  // namespace tiltwick::testing
