#pragma once
// The registry of FrameTimers: calls delayed and repeated in whole display frames, 30 a second.
// Every scene shares the one registry the engine owns; cancelAll() reaches every timer of the
// process, a scene's Scope only its own.
//
// During a tick a call may cancel any timer (itself included: its call still runs to its end),
// cancel all, or schedule: a timer it makes is due a frame later at the earliest.
#include <functional>

#include "engine/base/registry.h"
#include "engine/timing/repeating_call.h"

namespace tiltwick::engine {

class FrameTimers {
 public:
  // Frames in a delay of `seconds`: ceil(30 × seconds), at least 1 (0.1 s → 3, 0.05 s → 2,
  // 0 s → 1), counted on the engine's tick grid, so 1/30 s is one frame, not two.
  static long delayFrames(double seconds);

  // Scheduled during frame F, the call comes during frame F + delayFrames(seconds), then every
  // delayFrames(seconds) frames: once for repeats 1, n times for n, for ever for 0 or less.
  // An empty call makes no timer and gets an empty handle.
  TaskHandle schedule(double seconds, std::function<void()> call, int repeats = 1);
  // Cancels every timer, newest first: their calls (and what the calls hold) are destroyed in
  // that order. A call that is running at the time is destroyed when it returns.
  void cancelAll() { timers_.cancelAll(); }

  // The engine calls beginFrame() when a frame starts and tick() once in it, after the per-frame
  // listeners, so a timer scheduled by a touch or a contact earlier in frame F still counts from F.
  // A tick() with no beginFrame() since the last tick starts the next frame itself.
  void beginFrame();
  // Calls every timer due in this frame, each at most once, in the order the timers were made
  // (whatever frame each was made in).
  void tick();

  long frame() const { return frame_; }
  std::size_t size() const { return timers_.size(); }
  bool isEmpty() const { return timers_.isEmpty(); }

 private:
  using Timer = RepeatingCall<long>;  // due and period in frames
  Registry<Timer> timers_;
  long frame_ = 0;
  bool frameBegun_ = false;
};

}  // namespace tiltwick::engine
