/*
 * Feeds the scheduler milliseconds by hand and compares the calls it makes, with the frame each
 * came in, against an exact list. The fixture's frame counter is stamped on each recorded call, so
 * one string proves both order and timing. Handles are parked in the fixture or held by name,
 * because a timer lives only as long as its handle. Tests about frames go through the fixture's
 * frame loop, while tests about order within one advance call the scheduler directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timing/frame_rate.h"
#include "engine/timing/timers.h"

namespace tiltwick::engine {
namespace {

// Advances in whole frames and records in which frame (counted from 1) each call came.
class TimersTest : public ::testing::Test {
 protected:
  // The counter rises before the advance, so a call made in the first frame reads 1. Tests that
  // call timers.advance themselves leave it at 0, hence the "@0" entries.
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      timers.advance(frameMs);
    }
  }
  std::function<void()> record(const std::string& name) {
    // The name is copied into the closure, but frame is read when the timer fires, not when it is
    // made.
    return [this, name] { calls.push_back(name + "@" + std::to_string(frame)); };
  }
  // Holds a timer for the rest of the test (a dropped handle cancels).
  void keep(TaskHandle handle) { kept.push_back(std::move(handle)); }
  Timers timers;
  // Declared after timers, so the handles are destroyed while the scheduler still exists.
  std::vector<TaskHandle> kept;
  int frame = 0;
  std::vector<std::string> calls;
};

TEST_F(TimersTest, OneShotFiresOnTheFrameItsTimeIsReachedDespiteFloatSums) {
  keep(timers.performWithDelay(1000, record("second")));  // 30 frames of 1000/30 ms
  keep(timers.performWithDelay(500, record("half")));
  keep(timers.performWithDelay(0, record("now")));
  // Thirty additions of 1000/30 may total slightly less than 1000, yet the call must come in frame
  // 30, not 31.
  runFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"now@1", "half@15", "second@30"}));
  EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, RepeatingTimerKeepsItsPeriodAndCountsIterations) {
  keep(timers.performWithDelay(100, record("three"), 3));
  // A count of 0 repeats without end, so this is the one timer left after 95 frames; the count of
  // 3 above removes its timer after the third call.
  keep(timers.performWithDelay(1000, record("ever"), 0));
  runFrames(95);
  EXPECT_EQ(calls, (std::vector<std::string>{"three@3", "three@6", "three@9", "ever@30", "ever@60", "ever@90"}));
  EXPECT_EQ(timers.size(), 1u);
}

TEST_F(TimersTest, DueTimersFireInDueTimeOrderThenInTheOrderMade) {
  keep(timers.performWithDelay(30, record("late")));
  keep(timers.performWithDelay(10, record("early")));
  keep(timers.performWithDelay(30, record("lateToo")));
  timers.advance(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"early@0", "late@0", "lateToo@0"}));
}

TEST_F(TimersTest, CancelStopsATimerAndStaleOrDefaultHandlesDoNothing) {
  TaskHandle fired = timers.performWithDelay(0, record("fired"));
  TaskHandle rating = timers.performWithDelay(1000, record("rating"));
  runFrames(1);
  fired.reset();
  TaskHandle{}.reset();
  EXPECT_TRUE(rating.isActive());
  rating.reset();
  rating.reset();
  EXPECT_FALSE(rating.isActive());
  runFrames(60);
  EXPECT_EQ(calls, std::vector<std::string>{"fired@1"});
}

TEST_F(TimersTest, CallsMayCancelAndStartTimersDuringAnAdvance) {
  TaskHandle victim, self;
  // victim and self are captured by reference because they receive their handles only after this
  // closure is made.
  keep(timers.performWithDelay(10, [&] {
    record("first")();
    victim.reset();
    keep(timers.performWithDelay(0, record("startedInside")));
  }));
  victim = timers.performWithDelay(10, record("victim"));
  self = timers.performWithDelay(10, [&] {
    record("self")();
    // With a period of 10 ms, an advance of 1000 ms has room for many repeats; cancelling from
    // inside its own call must leave just one.
    self.reset();
  }, 0);
  timers.advance(1000);  // far past every due time: a new timer still waits for the next advance
  EXPECT_EQ(calls, (std::vector<std::string>{"first@0", "self@0"}));
  timers.advance(1);
  EXPECT_EQ(calls.back(), "startedInside@0");
  EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, CancelAllInsideACallStopsTheRest) {
  // The push comes after cancelAll, so the running closure has to stay usable once its own timer
  // is cancelled.
  keep(timers.performWithDelay(10, [&] { timers.cancelAll(); calls.push_back("all"); }));
  keep(timers.performWithDelay(10, record("next")));
  timers.advance(20);
  EXPECT_EQ(calls, std::vector<std::string>{"all"});
  EXPECT_EQ(timers.size(), 0u);
}

}  // namespace
}  // namespace tiltwick::engine
