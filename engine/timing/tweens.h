#pragma once
// Tweens: display-object properties moved from their values at the start to end values over a
// time, along an easing curve.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/watch.h"
#include "engine/timing/easing.h"

namespace tiltwick::engine {

struct TweenHandle {
  std::uint64_t id = 0;  // 0: no tween
  bool operator==(const TweenHandle&) const = default;
};

// Written as {timeMs}, {timeMs, delayMs, easing} or {timeMs, delayMs, easing, onComplete}.
struct TweenOptions {
  TweenOptions() = default;
  TweenOptions(double time, double delay = 0, Easing curve = Easing::linear, std::function<void()> done = {})
      : timeMs(time), delayMs(delay), easing(curve), onComplete(std::move(done)) {}

  double timeMs = 0;
  double delayMs = 0;
  Easing easing = Easing::linear;
  // Called once, after the end values are set; not called on cancel or when the target is gone.
  std::function<void()> onComplete;
};

class Tweens {
 public:
  // The start values are read when the delay has passed, at the first step that reaches it (with
  // no delay: the first step). The step that reaches the end sets the end values exactly. Several
  // tweens may drive one object; where two drive the same property, the later one made wins.
  TweenHandle to(DisplayObject& target, std::vector<std::pair<Property, float>> endValues,
                 TweenOptions options);
  // Leaves the properties where they are. A finished, cancelled or default handle does nothing.
  void cancel(TweenHandle handle);
  void cancelAll();
  // Moves every tween on by elapsedMs, in the order they were made. A tween made during a step
  // (by an onComplete, say) first moves in the next step; one cancelled during it stops at once.
  // A tween whose target was destroyed ends silently.
  void step(double elapsedMs);

  bool isActive(TweenHandle handle) const;
  std::size_t size() const { return tweens_.size(); }

 private:
  struct Channel {
    Property property;
    float start;
    float end;
  };
  struct Record {
    std::uint64_t id;
    Watch<DisplayObject> target;
    std::vector<Channel> channels;
    double timeMs;
    double delayMs;
    Easing easing;
    std::function<void()> onComplete;
    double elapsedMs = 0;
    bool started = false;
  };
  // Returns whether the tween reached its end in this step.
  static bool advance(Record& tween, double elapsedMs);

  std::vector<Record> tweens_;  // oldest first
  std::uint64_t nextId_ = 1;
};

}  // namespace tiltwick::engine
