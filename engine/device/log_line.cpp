#include "engine/device/log_line.h"

#include <cstdio>

namespace tiltwick::engine {

LogLine standardErrorLog() {
  return [](const std::string& line) { std::fprintf(stderr, "tiltwick: %s\n", line.c_str()); };
}

}  // namespace tiltwick::engine
