/*
 * Counts frames and fires the timers whose due frame has come, with delays rounded up to whole
 * frames.
 */
#include "engine/timing/frame_timers.h"

#include <algorithm>
#include <utility>

#include "engine/timing/frame_rate.h"

namespace tiltwick::engine {

long FrameTimers::delayFrames(double seconds) {
  const Ticks ticks = ticksFromMs(seconds * 1000.0);
  // Integer ceiling: 0.04 s is 1200 ticks, and (1200 + 999) / 1000 gives 2.
  return static_cast<long>(std::max<Ticks>(1, (ticks + ticksPerFrame - 1) / ticksPerFrame));
}

TaskHandle FrameTimers::schedule(double seconds, std::function<void()> call, int repeats) {
  if (!call) return {};
  const long period = delayFrames(seconds);
  // Negative repeats become 0, which fireOnce() treats as for ever.
  return timers_.add({frame_ + period, period, std::max(repeats, 0), shareCall(std::move(call))});
}

void FrameTimers::beginFrame() {
  ++frame_;
  frameBegun_ = true;
}

void FrameTimers::tick() {
  if (!frameBegun_) ++frame_;
  frameBegun_ = false;
  timers_.forEachMadeSoFar([this](std::uint64_t id, Timer& timer) {
    if (timer.due <= frame_) fireOnce(timers_, id, timer);
  });
}

}  // namespace tiltwick::engine
