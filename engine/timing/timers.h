#pragma once
// Millisecond timers: a call after a delay, once, a number of times or for ever. Time moves on
// by whole frames from the engine (or by any time a test gives), counted in exact ticks.
//
// Who is due is decided before the first call of an advance: a call may cancel any timer (one
// cancelled before its turn is not called; itself: its call runs to its end) or cancel all, and
// a timer it makes fires in a later advance at the earliest, even with delay 0.
#include <functional>

#include "engine/base/registry.h"
#include "engine/timing/frame_rate.h"
#include "engine/timing/repeating_call.h"

namespace tiltwick::engine {

class Timers {
 public:
  // The call comes `delayMs` after now, then every `delayMs` again; iterations 0 or negative
  // repeat for ever. A negative or non-number delay counts as 0. A timer fires at most once per
  // advance. An empty call makes no timer and gets an empty handle.
  TaskHandle performWithDelay(double delayMs, std::function<void()> call, int iterations = 1);
  void cancelAll() { timers_.cancelAll(); }
  // Moves the clock on and fires every timer now due, earliest due time first (equal times in
  // the order the timers were made).
  void advanceFrame() { advanceTicks(ticksPerFrame); }
  void advance(double elapsedMs) { advanceTicks(ticksFromMs(elapsedMs)); }

  std::size_t size() const { return timers_.size(); }
  double nowMs() const { return static_cast<double>(nowTicks_) / ticksPerMs; }

 private:
  using Timer = RepeatingCall<Ticks>;
  void advanceTicks(Ticks elapsed);

  Registry<Timer> timers_;
  Ticks nowTicks_ = 0;
};

}  // namespace tiltwick::engine
