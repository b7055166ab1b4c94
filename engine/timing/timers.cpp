#include "engine/timing/timers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/timing/frame_rate.h"
#include "engine/timing/records_by_id.h"

namespace tiltwick::engine {

using timing_detail::containsId;
using timing_detail::findById;

TimerHandle Timers::performWithDelay(double delayMs, std::function<void()> call, int iterations) {
  if (!call) return {};
  if (!(delayMs > 0)) delayMs = 0;  // also catches NaN
  const std::uint64_t id = nextId_++;
  timers_.push_back({id, nowMs_ + delayMs, delayMs, std::max(iterations, 0),
                     std::make_shared<const std::function<void()>>(std::move(call))});
  return {id};
}

void Timers::cancel(TimerHandle handle) {
  auto it = findById(timers_, handle.id);
  if (it != timers_.end()) timers_.erase(it);
}

void Timers::cancelAll() {
  std::vector<Record> cancelled = std::move(timers_);
  timers_.clear();
}

bool Timers::isActive(TimerHandle handle) const { return containsId(timers_, handle.id); }

void Timers::advance(double elapsedMs) {
  if (elapsedMs > 0) nowMs_ += elapsedMs;
  // Who is due is decided once, before any call: timers made by a call wait for the next advance.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const Record& r : timers_)
    if (r.dueMs <= nowMs_ + dueToleranceMs) due.emplace_back(r.dueMs, r.id);
  std::sort(due.begin(), due.end());

  for (const auto& [dueMs, id] : due) {
    auto it = findById(timers_, id);
    if (it == timers_.end()) continue;  // cancelled by an earlier call
    const std::shared_ptr<const std::function<void()>> call = it->call;
    if (it->callsLeft == 1) {
      timers_.erase(it);
    } else {
      if (it->callsLeft > 1) --it->callsLeft;
      it->dueMs += it->delayMs;
    }
    (*call)();
  }
}

}  // namespace tiltwick::engine
