#pragma once
// Plays a parsed script against a running engine.
#include <string>
#include <vector>

#include "engine/automation/script.h"

namespace tiltwick::engine {

class Engine;

// Runs every command in order; returns "" or an error naming the line that failed.
std::string runScript(Engine& engine, const std::vector<ScriptCommand>& commands);

}  // namespace tiltwick::engine
