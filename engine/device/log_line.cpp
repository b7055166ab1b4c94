#include "engine/device/log_line.h"

#include <cstdio>
#include <utility>

#include "engine/device/printable_text.h"

namespace tiltwick::engine {

LogLine standardErrorLog(std::string program) {
  // Lines quote file names and words from outside: nothing in them reaches the terminal raw.
  if (program.empty())
    return [](const std::string& line) {
      std::fprintf(stderr, "%s\n", printable(line, 8 * printableLength).c_str());
    };
  return [prefix = std::move(program) + ": "](const std::string& line) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), printable(line, 8 * printableLength).c_str());
  };
}

LogLine standardErrorTrace() { return standardErrorLog(); }

}  // namespace tiltwick::engine
