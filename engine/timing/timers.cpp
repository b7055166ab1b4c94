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
    if (timer.dueTicks <= nowTicks_) due.emplace_back(timer.dueTicks, id);
  });
  std::sort(due.begin(), due.end());

  for (const auto& [dueTicks, id] : due) {
    Timer* timer = timers_.find(id);
    if (!timer) continue;  // cancelled by an earlier call
    const SharedCall<std::function<void()>> call = timer->call;
    if (timer->callsLeft == 1) {
      timers_.cancelTask(id);
    } else {
      if (timer->callsLeft > 1) --timer->callsLeft;
      timer->dueTicks += timer->periodTicks;
    }
    (*call)();
  }
}

}  // namespace tiltwick::engine
