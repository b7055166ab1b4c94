#pragma once
// Plays a parsed script against a running engine.
#include <vector>

#include "engine/automation/script.h"
#include "engine/base/result.h"

namespace tiltwick::engine {

class Engine;

// Runs every command in order, or until the engine is asked to stop; stops at the first that
// fails, with an error naming its line. An answer that names no button of the alert it meets
// fails the run in the frame that alert shows, naming the answer's line.
Status runScript(Engine& engine, const std::vector<ScriptCommand>& commands);

// Runs up to `frames` frames, fewer when the engine is asked to stop; fails as runScript does
// when a scripted answer meets an alert without its button.
Status runFrames(Engine& engine, long frames);

}  // namespace tiltwick::engine
