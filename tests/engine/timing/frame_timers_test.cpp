/*
 * Checks timers that count in whole frames rather than in measured time. A frame is beginFrame()
 * followed by tick(), and the tick fires whatever is due; delays in seconds are converted at 30
 * frames per second. Callbacks append their name and the current frame to a log, so entries such
 * as "r@6" show order and timing together. The later tests cancel and schedule from inside
 * callbacks, where the timer list changes while a tick is walking through it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/timing/frame_timers.h"
#include "tests/support/destroy_log.h"

namespace tiltwick::engine {
namespace {

// Runs frames until `frames` have passed, recording on which frame each call came.
class FrameTimersTest : public ::testing::Test {
 protected:
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      timers.beginFrame();
      timers.tick();
    }
  }
  std::function<void()> record(const std::string& name) {
    // The name is copied but the frame is read when the timer fires, so the suffix is the firing
    // frame, not the one it was scheduled in.
    return [this, name] { calls.push_back(name + "@" + std::to_string(timers.frame())); };
  }
  // Holds a timer for the rest of the test (a dropped handle cancels).
  void keep(TaskHandle handle) { kept.push_back(std::move(handle)); }
  FrameTimers timers;
  // Declared after timers and so destroyed before it, which means the handles cancel against a
  // registry that still exists.
  std::vector<TaskHandle> kept;
  std::vector<std::string> calls;
};

struct DelayCase {
  double seconds;
  long frames;
};

TEST(FrameTimersDelay, SecondsBecomeWholeFramesRoundedUp) {
  // Seconds times 30, rounded up, and at least 1: 0.05 gives 1.5 and becomes 2, 0.0334 gives 1.002
  // and also becomes 2, while 0 and -3 both mean the next frame.
  const DelayCase cases[] = {
      {0.1, 3}, {1.0 / 30, 1}, {0.5, 15}, {2, 60}, {0.05, 2}, {1, 30}, {8.5, 255},
      {0.01, 1}, {0, 1}, {-3, 1}, {0.0334, 2},
  };
  for (const DelayCase& c : cases) EXPECT_EQ(FrameTimers::delayFrames(c.seconds), c.frames) << c.seconds;
}

TEST_F(FrameTimersTest, FiresOnTheFrameItsDelayNamesCountedFromTheFrameItWasScheduledIn) {
  for (const DelayCase& c : {DelayCase{0.1, 3}, {1.0 / 30, 1}, {0.5, 15}, {2, 60}, {0.05, 2}}) {
    calls.clear();
    runFrames(5);  // some frame F > 0
    // The cases share one registry, so the frame number keeps growing and expectations are
    // relative. The first case is scheduled in frame 5 and fires on 5 + 3 = 8.
    const long scheduledIn = timers.frame();
    keep(timers.schedule(c.seconds, record("t")));
    // Outlasts the longest delay of 60 frames and would also expose a one-shot timer firing twice.
    runFrames(70);
    EXPECT_EQ(calls, std::vector<std::string>{"t@" + std::to_string(scheduledIn + c.frames)}) << c.seconds;
  }
}

TEST_F(FrameTimersTest, RepeatsEveryDelayTheGivenNumberOfTimesThenStops) {
  // The third argument counts the total firings, not extra ones after the first. Once spent, the
  // timer leaves the registry by itself, although its handle is still held.
  keep(timers.schedule(0.1, record("r"), 3));
  runFrames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"r@3", "r@6", "r@9"}));
  EXPECT_TRUE(timers.isEmpty());
}

TEST_F(FrameTimersTest, ZeroOrNegativeRepeatsRunForEver) {
  keep(timers.schedule(1, record("gc"), 0));
  keep(timers.schedule(1, record("neg"), -1));
  runFrames(300);
  // One second is 30 frames, so each of the two timers fires 10 times in 300 frames.
  EXPECT_EQ(calls.size(), 20u);
  EXPECT_EQ(calls.back(), "neg@300");
  EXPECT_EQ(timers.size(), 2u);
}

TEST_F(FrameTimersTest, ScheduledEarlierInAFrameThanTheTickStillCountsFromThatFrame) {
  runFrames(4);
  timers.beginFrame();                      // frame 5: a contact handler schedules, then the tick
  keep(timers.schedule(0.01, record("reset")));  // "next frame"
  timers.tick();
  // The shortest delay is one full frame: scheduled in frame 5, it must not fire in that same
  // frame's tick.
  EXPECT_TRUE(calls.empty());
  runFrames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"reset@6"});
}

TEST_F(FrameTimersTest, TicksAloneCountFramesToo) {
  keep(timers.schedule(0.1, record("t")));
  // Without beginFrame() the tick advances the frame itself; after beginFrame() it must not count
  // the same frame again.
  for (int i = 0; i < 3; ++i) timers.tick();
  EXPECT_EQ(calls, std::vector<std::string>{"t@3"});
}

TEST_F(FrameTimersTest, DueTimersFireOldestFirst) {
  keep(timers.schedule(0.1, record("a")));
  keep(timers.schedule(0.05, record("b"), 0));  // due on 2, 4, 6, ...
  keep(timers.schedule(0.1, record("c")));
  runFrames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"b@2", "a@3", "c@3", "b@4"}));
}

TEST_F(FrameTimersTest, TimersDueOnOneFrameFireInTheOrderTheyWereMadeWhateverFrameEachWasMadeIn) {
  // All due on frame 6: made on frames 0, 0 (repeating, due 2, 4, 6), 3 and inside a call of frame 3.
  keep(timers.schedule(0.2, record("first")));
  // 1/15 second is two frames. On frame 6 this timer still runs between "first" and "third":
  // re-arming on frames 2 and 4 does not move it behind timers made later.
  keep(timers.schedule(1.0 / 15, record("repeating"), 0));
  runFrames(3);
  keep(timers.schedule(0.1, record("third")));
  // Made on frame 3, so its call runs on frame 6, and the timer created there is due three frames
  // later, on 9.
  keep(timers.schedule(0.1, [this] { keep(timers.schedule(0.1, record("fromACall"))); }));
  calls.clear();
  runFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"repeating@4", "first@6", "repeating@6", "third@6"}));
  runFrames(3);
  EXPECT_EQ(calls.back(), "fromACall@9");
}

TEST_F(FrameTimersTest, CancelStopsOneTimerAndStaleHandlesDoNothing) {
  TaskHandle once = timers.schedule(0.1, record("once"));
  TaskHandle other = timers.schedule(1, record("other"));
  runFrames(3);
  once.reset();              // already fired
  TaskHandle{}.reset();  // default
  // Resetting the spent and the empty handle must not have reached this unrelated timer.
  EXPECT_TRUE(other.isActive());
  other.reset();
  other.reset();  // twice
  EXPECT_FALSE(other.isActive());
  runFrames(40);
  EXPECT_EQ(calls, std::vector<std::string>{"once@3"});
}

using testing::DestroyLog;

TEST_F(FrameTimersTest, CancelAllReleasesEveryTimerNewestFirst) {
  std::vector<std::string> destroyed;
  for (const char* name : {"first", "second", "third"}) {
    // The local pointer goes at the end of each pass, leaving the callback as sole owner. The name
    // is therefore logged at the moment the timer is released.
    auto held = std::make_shared<DestroyLog>(destroyed, name);
    keep(timers.schedule(1, [held] {}));
  }
  timers.cancelAll();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"third", "second", "first"}));
  EXPECT_TRUE(timers.isEmpty());
  runFrames(40);
  EXPECT_TRUE(calls.empty());
}

TEST_F(FrameTimersTest, ACallMayCancelItselfAnotherOrAllAndTheCancelledDoNotRun) {
  TaskHandle self, later;
  // Repeats for ever, so the single "self@3" entry shows that cancelling from within the call
  // stops the next round.
  self = timers.schedule(0.1, [&] {
    record("self")();
    self.reset();
  }, 0);
  keep(timers.schedule(0.1, [&] {
    record("killer")();
    // "later" is due in this same tick but has not had its turn yet; a tick that had already
    // settled which callbacks to run would still call it.
    later.reset();
  }));
  later = timers.schedule(0.1, record("later"));
  runFrames(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"self@3", "killer@3"}));
  EXPECT_TRUE(timers.isEmpty());
}

TEST_F(FrameTimersTest, CancelAllFromInsideACallStopsTheRestOfTheTickAndKeepsTheCallAlive) {
  auto alive = std::make_shared<int>(7);
  keep(timers.schedule(0.1, [&, alive] {
    // Removes the timer whose callback is running. The next line reads a capture, so the tick has
    // to hold the callable until the call is over.
    timers.cancelAll();
    calls.push_back("value " + std::to_string(*alive));  // its captures are still there
  }, 0));
  keep(timers.schedule(0.1, record("after")));
  std::weak_ptr<int> watch = alive;
  // Leaves the callback's copy as the only owner, which makes the weak pointer expire exactly when
  // the callable is freed.
  alive.reset();
  runFrames(10);
  EXPECT_EQ(calls, std::vector<std::string>{"value 7"});
  EXPECT_TRUE(watch.expired());  // released once the call returned
  EXPECT_TRUE(timers.isEmpty());
}

TEST_F(FrameTimersTest, ACallMayScheduleTimersThatCountFromItsFrame) {
  keep(timers.schedule(0.1, [&] {
    record("outer")();
    // Counted from the running frame: a delay of 0 means one frame, so 3 + 1 = 4, and 0.1 gives 3
    // + 3 = 6.
    keep(timers.schedule(0, record("next")));
    keep(timers.schedule(0.1, record("three")));
  }));
  runFrames(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer@3", "next@4", "three@6"}));
}

TEST_F(FrameTimersTest, CancelAllInsideACallThenScheduleKeepsOnlyTheNewTimer) {
  keep(timers.schedule(0.1, [&] {
    // Cancelling covers the timers that exist at this moment, not ones scheduled later in the same
    // tick. "old", due on frame 30, goes; "fresh" survives to fire on 6.
    timers.cancelAll();
    keep(timers.schedule(0.1, record("fresh")));
  }));
  keep(timers.schedule(1, record("old"), 0));
  runFrames(40);
  EXPECT_EQ(calls, std::vector<std::string>{"fresh@6"});
}

}  // namespace
}  // namespace tiltwick::engine
