#pragma once
// The registry of FrameTimers: calls delayed and repeated in whole display frames, 30 a second.
// Every scene shares the one registry the engine owns, and any of them may cancel all of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tiltwick::engine {

struct FrameTimerHandle {
  std::uint64_t id = 0;  // 0: no timer
  bool operator==(const FrameTimerHandle&) const = default;
};

class FrameTimers {
 public:
  // Frames in a delay of `seconds`: ceil(30 × seconds), at least 1 (0.1 s → 3, 0.05 s → 2,
  // 0 s → 1). A few ulps of float error do not add a frame (1/30 s → 1, not 2).
  static long delayFrames(double seconds);

  // Scheduled during frame F, the call comes during frame F + delayFrames(seconds), then every
  // delayFrames(seconds) frames: once for repeats 1, n times for n, for ever for 0 or less.
  // An empty call makes no timer and gets a default handle.
  FrameTimerHandle schedule(double seconds, std::function<void()> call, int repeats = 1);
  // A fired, cancelled or default handle does nothing.
  void cancel(FrameTimerHandle handle);
  // Cancels every timer, newest first: their calls (and what the calls hold) are destroyed in
  // that order. A call that is running at the time is destroyed when it returns.
  void cancelAll();

  // The engine calls beginFrame() when a frame starts and tick() once in it, after the per-frame
  // listeners, so a timer scheduled by a touch or a contact earlier in frame F still counts from F.
  // A tick() with no beginFrame() since the last tick starts the next frame itself.
  void beginFrame();
  // Calls every timer due in this frame, oldest first, each at most once. Timers scheduled or
  // cancelled by those calls (cancelAll and the running timer itself included) take effect at once.
  void tick();

  long frame() const { return frame_; }
  bool isActive(FrameTimerHandle handle) const;
  std::size_t size() const { return timers_.size(); }
  bool isEmpty() const { return timers_.empty(); }

 private:
  struct Record {
    std::uint64_t id;
    long dueFrame;
    long periodFrames;
    int callsLeft;  // 0: for ever
    std::shared_ptr<const std::function<void()>> call;
  };
  std::vector<Record> timers_;  // oldest first
  std::uint64_t nextId_ = 1;
  long frame_ = 0;
  bool frameBegun_ = false;
};

}  // namespace tiltwick::engine
