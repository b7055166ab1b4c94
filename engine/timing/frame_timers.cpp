#include "engine/timing/frame_timers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/timing/frame_rate.h"
#include "engine/timing/records_by_id.h"

namespace tiltwick::engine {

using timing_detail::containsId;
using timing_detail::findById;
using timing_detail::nextInRange;

namespace {
// About 2.6 years of frames at most, so a silly delay cannot overflow the frame count.
constexpr double maxDelayFrames = 1e10;
}  // namespace

long FrameTimers::delayFrames(double seconds) {
  if (!(seconds > 0)) return 1;  // also catches NaN
  const double frames = std::ceil(seconds * framesPerSecond - 1e-9);
  return static_cast<long>(std::clamp(frames, 1.0, maxDelayFrames));
}

FrameTimerHandle FrameTimers::schedule(double seconds, std::function<void()> call, int repeats) {
  if (!call) return {};
  const long period = delayFrames(seconds);
  const std::uint64_t id = nextId_++;
  timers_.push_back({id, frame_ + period, period, std::max(repeats, 0),
                     std::make_shared<const std::function<void()>>(std::move(call))});
  return {id};
}

void FrameTimers::cancel(FrameTimerHandle handle) {
  auto it = findById(timers_, handle.id);
  if (it != timers_.end()) timers_.erase(it);
}

void FrameTimers::cancelAll() {
  // Taken out first, so a destructor of something a call held sees an empty registry.
  std::vector<Record> cancelled = std::move(timers_);
  timers_.clear();
  while (!cancelled.empty()) cancelled.pop_back();
}

bool FrameTimers::isActive(FrameTimerHandle handle) const { return containsId(timers_, handle.id); }

void FrameTimers::beginFrame() {
  ++frame_;
  frameBegun_ = true;
}

void FrameTimers::tick() {
  if (!frameBegun_) ++frame_;
  frameBegun_ = false;
  // Timers scheduled by these calls have larger ids and are due later anyway.
  const std::uint64_t lastId = nextId_ - 1;
  std::uint64_t seenId = 0;
  while (Record* r = nextInRange(timers_, seenId, lastId)) {
    seenId = r->id;
    if (r->dueFrame > frame_) continue;
    const std::shared_ptr<const std::function<void()>> call = r->call;
    if (r->callsLeft == 1) {
      timers_.erase(findById(timers_, r->id));
    } else {
      if (r->callsLeft > 1) --r->callsLeft;
      r->dueFrame += r->periodFrames;
    }
    (*call)();
  }
}

}  // namespace tiltwick::engine
