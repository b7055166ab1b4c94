#pragma once
// Tweens: display-object properties moved from their values at the start to end values over a
// time, along an easing curve.
//
// During a step a tween's onComplete (run once it has left the registry) may start, cancel or
// test tweens freely: one it starts first moves in the next step, one it cancels stops at once.
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/registry.h"
#include "engine/display/display_object.h"
#include "engine/display/watch.h"
#include "engine/timing/easing.h"
#include "engine/timing/frame_rate.h"

namespace tiltwick::engine {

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
  // Cancelling (dropping the handle) leaves the properties where they are.
  TaskHandle to(DisplayObject& target, std::vector<std::pair<Property, float>> endValues, TweenOptions options);
  void cancelAll() { tweens_.cancelAll(); }
  // Moves every tween on, in the order they were made: by one frame, or by any time a test
  // gives. A tween whose target was destroyed ends silently.
  void stepFrame() { stepTicks(ticksPerFrame); }
  void step(double elapsedMs) { stepTicks(ticksFromMs(elapsedMs)); }

  std::size_t size() const { return tweens_.size(); }

 private:
  struct Channel {
    Property property;
    float start;
    float end;
  };
  struct Tween {
    Watch<DisplayObject> target;
    std::vector<Channel> channels;
    Ticks time;
    Ticks delay;
    Easing easing;
    std::function<void()> onComplete;
    Ticks elapsed = 0;
    bool started = false;
  };
  // Returns whether the tween reached its end in this step.
  static bool advance(Tween& tween, Ticks elapsed);
  void stepTicks(Ticks elapsed);

  Registry<Tween> tweens_;
};

}  // namespace tiltwick::engine
