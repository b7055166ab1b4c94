#include "engine/timing/frame_rate.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

namespace {
constexpr double maxTicks = 1e8 * 1000.0 * ticksPerMs;  // 1e8 seconds
}  // namespace

Ticks ticksFromMs(double ms) {
  if (!(ms > 0)) return 0;  // also catches NaN
  return static_cast<Ticks>(std::llround(std::min(ms * ticksPerMs, maxTicks)));
}

}  // namespace tiltwick::engine
