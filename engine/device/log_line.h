#pragma once
// Where a module writes its diagnostic lines. Modules take one of these instead of writing to
// a stream of their own, so the owner decides where lines go and tests can read them.
#include <functional>
#include <string>

namespace tiltwick::engine {

using LogLine = std::function<void(const std::string& line)>;

// Writes each line to standard error with the program's prefix.
LogLine standardErrorLog();

}  // namespace tiltwick::engine
