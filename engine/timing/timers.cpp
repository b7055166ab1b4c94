/*
 * Advances a tick clock and fires due timers in two passes: the first collects ids, the second
 * calls them.
 */
#include "engine/timing/timers.h"

#include <algorithm>
#include <utility>

namespace tiltwick::engine {

TaskHandle Timers::performWithDelay(double delayMs, std::function<void()> call, int iterations) {
  if (!call) return {};
  const Ticks period = ticksFromMs(delayMs);
  return timers_.add({nowTicks_ + period, period, std::max(iterations, 0), shareCall(std::move(call))});
}

void Timers::advanceTicks(Ticks elapsed) {
  nowTicks_ += elapsed;
  std::vector<std::pair<Ticks, std::uint64_t>> due;
  timers_.forEach([&](std::uint64_t id, const Timer& timer) {
    if (timer.due <= nowTicks_) due.emplace_back(timer.due, id);
  });
  std::sort(due.begin(), due.end());

  // A 10 ms timer due at tick 300 fires once in an advance to 1000, then falls due at 600.
  for (const auto& [dueTicks, id] : due) {
    if (Timer* timer = timers_.find(id)) fireOnce(timers_, id, *timer);  // none: cancelled by an earlier call
  }
}

}  // namespace tiltwick::engine
