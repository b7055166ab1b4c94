/*
 * Checks a registry that calls its listeners on each emitted frame, and the TaskHandle that owns
 * each registration. Dropping, resetting or overwriting a handle removes its listener, so tests
 * keep handles in named variables for as long as the listener should live. The tests log calls as
 * strings and compare order, frame numbers and the remaining size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timing/frame_events.h"

namespace tiltwick::engine {
namespace {

TEST(FrameEvents, ListenersRunInOrderWithTheFrameNumberAndTime) {
  FrameEvents events;
  std::vector<std::string> log;
  const TaskHandle a = events.addListener([&](const FrameEvent& e) { log.push_back(std::string("a").append(std::to_string(e.frame))); });
  const TaskHandle b =
      events.addListener([&](const FrameEvent& e) { log.push_back(std::string("b").append(std::to_string(int(e.timeMs)))); });
  // Frames are numbered by the registry from 1, while the time is passed through as given: the
  // first emit logs frame 1 with time 0.
  events.emit(0);
  events.emit(33);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b0", "a2", "b33"}));
}

TEST(FrameEvents, RemovalDuringAnEmitIsImmediateAndAdditionsWaitForTheNextEmit) {
  FrameEvents events;
  std::vector<std::string> log;
  // Declared ahead of the listeners because the first one captures them by reference and resets
  // them while it runs.
  TaskHandle self, victim, added;
  self = events.addListener([&](const FrameEvent&) {
    log.push_back("self");
    // This drops the running listener's own registration, yet the lines below still use its
    // captures, so emit() has to keep the callable alive until it returns.
    self.reset();
    victim.reset();
    added = events.addListener([&](const FrameEvent&) { log.push_back("added"); });
  });
  victim = events.addListener([&](const FrameEvent&) { log.push_back("victim"); });
  const TaskHandle keeper = events.addListener([&](const FrameEvent&) { log.push_back("keeper"); });

  events.emit(0);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "keeper"}));
  log.clear();
  events.emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"keeper", "added"}));
  // "keeper" and "added" are left; the two that were reset no longer count.
  EXPECT_EQ(events.size(), 2u);
}

TEST(FrameEvents, EmptyHandlesAndEmptyListenersAreHarmless) {
  FrameEvents events;
  // A null callable is not registered: the handle comes back inactive and the size stays 0.
  TaskHandle empty = events.addListener(nullptr);
  EXPECT_FALSE(empty.isActive());
  empty.reset();
  TaskHandle{}.reset();
  events.emit(0);
  EXPECT_EQ(events.size(), 0u);
}

TEST(FrameEvents, AListenerLastsUntilItsHandleIsDroppedOrOverwritten) {
  FrameEvents events;
  std::vector<std::string> log;
  {
    TaskHandle scoped = events.addListener([&](const FrameEvent&) { log.push_back("scoped"); });
    events.emit(0);
  }
  TaskHandle kept = events.addListener([&](const FrameEvent&) { log.push_back("first"); });
  events.emit(1);
  // The right side runs first, so the new listener is registered before the assignment releases
  // the old one.
  kept = events.addListener([&](const FrameEvent&) { log.push_back("second"); });  // the first goes
  TaskHandle moved = std::move(kept);  // moving hands the listener on without cancelling it
  events.emit(2);
  EXPECT_EQ(log, (std::vector<std::string>{"scoped", "first", "second"}));
  // A moved-from handle is empty, so destroying it later cannot cancel the listener that "moved"
  // now owns.
  EXPECT_FALSE(kept.isActive());
  EXPECT_TRUE(moved.isActive());
  EXPECT_EQ(events.size(), 1u);
}

TEST(FrameEvents, AHandleThatOutlivesItsRegistryCountsItsTaskAsGone) {
  TaskHandle survivor;
  {
    FrameEvents events;
    survivor = events.addListener([](const FrameEvent&) {});
    EXPECT_TRUE(survivor.isActive());
  }
  EXPECT_FALSE(survivor.isActive());
  survivor.reset();  // must not reach the registry that is gone
}

}  // namespace
}  // namespace tiltwick::engine
