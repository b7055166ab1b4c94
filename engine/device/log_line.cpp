#include "engine/device/log_line.h"

#include <cstdio>
#include <utility>

namespace tiltwick::engine {

LogLine standardErrorLog(std::string program) {
  if (program.empty()) return [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  return [prefix = std::move(program) + ": "](const std::string& line) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), line.c_str());
  };
}

}  // namespace tiltwick::engine
