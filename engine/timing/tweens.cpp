/*
 * Moves object properties along their curves by adding elapsed ticks to each tween and writing the
 * eased value. stepTicks() drops tweens whose target is gone, lets advance() move the rest, and
 * retires those that report their end.
 */
#include "engine/timing/tweens.h"

namespace tiltwick::engine {

TaskHandle Tweens::to(DisplayObject& target, std::vector<std::pair<Property, float>> endValues,
                      TweenOptions options) {
  Tween tween{Watch<DisplayObject>(&target), {}, ticksFromMs(options.timeMs), ticksFromMs(options.delayMs),
              options.easing, std::move(options.onComplete)};
  tween.channels.reserve(endValues.size());
  // The 0 is a placeholder until advance() reads the real start.
  for (const auto& [property, end] : endValues) tween.channels.push_back({property, 0, end});
  return tweens_.add(std::move(tween));
}

bool Tweens::advance(Tween& tween, Ticks elapsed) {
  DisplayObject* target = tween.target.get();
  tween.elapsed += elapsed;
  if (!tween.started) {
    if (tween.elapsed < tween.delay) return false;
    tween.started = true;
    for (Channel& c : tween.channels) c.start = target->get(c.property);
  }
  // Time past the delay counts: with a 50 ms delay (1500 ticks), the second frame brings elapsed
  // to 2000 and run to 500.
  const Ticks run = tween.elapsed - tween.delay;
  // A zero time ends here at once, so easeValue() is never given a zero duration.
  if (run >= tween.time) {
    for (const Channel& c : tween.channels) target->set(c.property, c.end);
    return true;
  }
  for (const Channel& c : tween.channels)
    target->set(c.property, static_cast<float>(easeValue(tween.easing, static_cast<double>(run), c.start,
                                                         static_cast<double>(c.end) - c.start,
                                                         static_cast<double>(tween.time))));
  return false;
}

void Tweens::stepTicks(Ticks elapsed) {
  tweens_.forEachMadeSoFar([this, elapsed](std::uint64_t id, Tween& tween) {
    if (!tween.target) {
      tweens_.cancelTask(id);
      return;
    }
    if (!advance(tween, elapsed)) return;
    // Gone before its callback runs, so the callback may start, cancel or test tweens freely.
    std::function<void()> onComplete = std::move(tween.onComplete);
    tweens_.cancelTask(id);
    if (onComplete) onComplete();
  });
}

}  // namespace tiltwick::engine
