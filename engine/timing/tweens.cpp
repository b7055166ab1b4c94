#include "engine/timing/tweens.h"

#include "engine/timing/frame_rate.h"
#include "engine/timing/records_by_id.h"

namespace tiltwick::engine {

using timing_detail::containsId;
using timing_detail::findById;
using timing_detail::nextInRange;

TweenHandle Tweens::to(DisplayObject& target, std::vector<std::pair<Property, float>> endValues,
                       TweenOptions options) {
  Record tween{nextId_++, Watch<DisplayObject>(&target), {}, options.timeMs > 0 ? options.timeMs : 0,
               options.delayMs > 0 ? options.delayMs : 0, options.easing, std::move(options.onComplete)};
  tween.channels.reserve(endValues.size());
  for (const auto& [property, end] : endValues) tween.channels.push_back({property, 0, end});
  tweens_.push_back(std::move(tween));
  return {tweens_.back().id};
}

void Tweens::cancel(TweenHandle handle) {
  auto it = findById(tweens_, handle.id);
  if (it != tweens_.end()) tweens_.erase(it);
}

void Tweens::cancelAll() {
  std::vector<Record> cancelled = std::move(tweens_);
  tweens_.clear();
}

bool Tweens::isActive(TweenHandle handle) const { return containsId(tweens_, handle.id); }

bool Tweens::advance(Record& tween, double elapsedMs) {
  DisplayObject* target = tween.target.get();
  if (elapsedMs > 0) tween.elapsedMs += elapsedMs;
  if (!tween.started) {
    if (tween.elapsedMs + dueToleranceMs < tween.delayMs) return false;
    tween.started = true;
    for (Channel& c : tween.channels) c.start = target->get(c.property);
  }
  const double run = tween.elapsedMs - tween.delayMs;
  if (run + dueToleranceMs >= tween.timeMs) {
    for (const Channel& c : tween.channels) target->set(c.property, c.end);
    return true;
  }
  const double f = ease(tween.easing, run / tween.timeMs);
  for (const Channel& c : tween.channels)
    target->set(c.property, static_cast<float>(c.start + (static_cast<double>(c.end) - c.start) * f));
  return false;
}

void Tweens::step(double elapsedMs) {
  const std::uint64_t lastId = nextId_ - 1;
  std::uint64_t seenId = 0;
  while (Record* tween = nextInRange(tweens_, seenId, lastId)) {
    seenId = tween->id;
    if (!tween->target) {
      tweens_.erase(findById(tweens_, seenId));
      continue;
    }
    if (!advance(*tween, elapsedMs)) continue;
    // Gone before its callback runs, so the callback may start, cancel or test tweens freely.
    std::function<void()> onComplete = std::move(tween->onComplete);
    tweens_.erase(findById(tweens_, seenId));
    if (onComplete) onComplete();
  }
}

}  // namespace tiltwick::engine
