#pragma once
// Millisecond timers: a call after a delay, once, a number of times or for ever.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tiltwick::engine {

struct TimerHandle {
  std::uint64_t id = 0;  // 0: no timer (a default handle is harmless everywhere)
  bool operator==(const TimerHandle&) const = default;
};

class Timers {
 public:
  // The call comes `delayMs` after now, then every `delayMs` again; iterations 0 or negative
  // repeat for ever. A negative or non-number delay counts as 0. A timer fires at most once per
  // advance, so one made during an advance (even with delay 0) fires in a later advance at the
  // earliest. An empty call makes no timer and gets a default handle.
  TimerHandle performWithDelay(double delayMs, std::function<void()> call, int iterations = 1);
  // Cancelling a fired, cancelled or default handle does nothing; a timer cancelled from inside
  // a call of the same advance is not called.
  void cancel(TimerHandle handle);
  void cancelAll();
  // Moves the clock on and fires every timer now due, earliest due time first (equal times in
  // the order the timers were made).
  void advance(double elapsedMs);

  bool isActive(TimerHandle handle) const;
  std::size_t size() const { return timers_.size(); }
  double nowMs() const { return nowMs_; }

 private:
  struct Record {
    std::uint64_t id;
    double dueMs;
    double delayMs;
    int callsLeft;  // 0: for ever
    std::shared_ptr<const std::function<void()>> call;
  };
  std::vector<Record> timers_;
  std::uint64_t nextId_ = 1;
  double nowMs_ = 0;
};

}  // namespace tiltwick::engine
