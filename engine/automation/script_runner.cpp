#include "engine/automation/script_runner.h"

#include "engine/core/engine.h"
#include "engine/device/printable_text.h"

namespace tiltwick::engine {

Status runScript(Engine& engine, const std::vector<ScriptCommand>& commands) {
  using Kind = ScriptCommand::Kind;
  for (const ScriptCommand& c : commands) {
    if (engine.stopRequested()) return {};
    const std::string where = "line " + std::to_string(c.line) + ": ";
    switch (c.kind) {
      case Kind::scene:
        if (!engine.scenes().has(c.text))
          return failure(where + "no scene named '" + printable(c.text) + "' (--help lists them)");
        engine.scenes().gotoScene(c.text, Effect::none);
        engine.runFrame();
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
        engine.runFrame();
        engine.queueTouch(-1, TouchPhase::ended, c.point);
        break;
      case Kind::wait:
        for (long i = 0; i < c.frames && !engine.stopRequested(); ++i) engine.runFrame();
        break;
      case Kind::shot:
        if (Status written = engine.writeScreenshot(c.text); !written)
          return failure(where + written.error());
        break;
      case Kind::answer: {
        ScriptedAlert* alert = engine.services().alertScript;
        if (!alert) return failure(where + "answer needs the headless alert");
        alert->queueAnswer(c.button == 0 ? AlertChoice::cancelled() : AlertChoice::clicked(c.button));
        break;
      }
    }
  }
  return {};
}

}  // namespace tiltwick::engine
