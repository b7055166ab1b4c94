#pragma once
// Where a module writes its diagnostic lines. Modules take one of these instead of writing to
// a stream of their own, so the owner decides where lines go and tests can read them.
#include <functional>
#include <string>

namespace tiltwick::engine {

using LogLine = std::function<void(const std::string& line)>;

// Writes each line to standard error, after "program: " when a program is named.
LogLine standardErrorLog(std::string program = {});
// Writes each line to standard error as it is, for scripts that read a run's trace.
LogLine standardErrorTrace();

}  // namespace tiltwick::engine
