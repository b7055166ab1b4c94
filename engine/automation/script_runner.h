#pragma once
// Plays a parsed script against a running engine.
#include <vector>

#include "engine/automation/script.h"
#include "engine/core/result.h"

namespace tiltwick::engine {

class Engine;

// Runs every command in order, or until the engine is asked to stop; stops at the first that
// fails, with an error naming its line.
Status runScript(Engine& engine, const std::vector<ScriptCommand>& commands);

}  // namespace tiltwick::engine
