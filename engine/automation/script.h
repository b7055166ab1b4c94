#pragma once
// Scripts of touches, waits, screenshots and alert answers for reproducible headless runs.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/display/geometry.h"

namespace tiltwick::engine {

struct ScriptCommand {
  enum class Kind { scene, down, move, up, tap, wait, shot, answer };
  Kind kind = Kind::wait;
  int line = 0;
  std::string text;  // scene name or screenshot file
  int touchId = 0;
  Point point;
  long frames = 0;
  int button = 0;  // the alert button an answer chooses; 0: closed without one
};

// Parses a whole script; a malformed line or an unknown command is an error naming its line.
Result<std::vector<ScriptCommand>> parseScript(const std::string& source);

// Scripts are small: a larger file is refused rather than read.
inline constexpr std::size_t maxScriptBytes = 1024 * 1024;
// Reads a regular file of at most maxScriptBytes and parses it; errors name the file.
Result<std::vector<ScriptCommand>> loadScript(const std::filesystem::path& file);

}  // namespace tiltwick::engine
