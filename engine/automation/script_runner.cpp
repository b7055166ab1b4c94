#include "engine/automation/script_runner.h"

#include "engine/core/engine.h"
#include "engine/device/printable_text.h"

namespace tiltwick::engine {
namespace {

// One frame; a scripted answer that met an alert without its button fails the run there.
Status runFrame(Engine& engine) {
  engine.runFrame();
  const ScriptedAlert* alert = engine.services().alertScript;
  if (alert && alert->fault()) return failure(*alert->fault());
  return {};
}

}  // namespace

Status runFrames(Engine& engine, long frames) {
  for (long i = 0; i < frames && !engine.stopRequested(); ++i) {
    if (Status ran = runFrame(engine); !ran) return ran;
  }
  return {};
}

Status runScript(Engine& engine, const std::vector<ScriptCommand>& commands) {
  using Kind = ScriptCommand::Kind;
  for (const ScriptCommand& c : commands) {
    if (engine.stopRequested()) return {};
    const std::string line = "line " + std::to_string(c.line);
    const std::string where = line + ": ";
    Status ran;
    switch (c.kind) {
      case Kind::scene:
        if (!engine.scenes().has(c.text))
          return failure(where + "no scene named '" + printable(c.text) + "' (--help lists them)");
        engine.scenes().gotoScene(c.text, Effect::none);
        ran = runFrame(engine);
        break;
      case Kind::down:
        engine.queueTouch(c.touchId, TouchPhase::began, c.point);
        break;
      case Kind::move:
        engine.queueTouch(c.touchId, TouchPhase::moved, c.point);
        break;
      case Kind::up:
        engine.queueTouch(c.touchId, TouchPhase::ended, c.point);
        break;
      case Kind::tap:
        // A touch id of its own, so a tap never ends a finger the script holds down.
        engine.queueTouch(-1, TouchPhase::began, c.point);
        ran = runFrame(engine);
        engine.queueTouch(-1, TouchPhase::ended, c.point);
        break;
      case Kind::wait:
        ran = runFrames(engine, c.frames);
        break;
      case Kind::shot:
        if (Status written = engine.writeScreenshot(c.text); !written)
          return failure(where + written.error());
        break;
      case Kind::answer: {
        ScriptedAlert* alert = engine.services().alertScript;
        if (!alert) return failure(where + "answer needs the headless alert");
        // Checked against the alert's buttons once it shows; the fault then names this line.
        alert->queueAnswer(c.button == 0 ? AlertChoice::cancelled() : AlertChoice::clicked(c.button),
                           line);
        break;
      }
    }
    if (!ran) return ran;
  }
  return {};
}

}  // namespace tiltwick::engine
