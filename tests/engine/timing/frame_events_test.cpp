#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/timing/frame_events.h"

namespace tiltwick::engine {
namespace {

TEST(FrameEvents, ListenersRunInOrderWithTheFrameNumberAndTime) {
  FrameEvents events;
  std::vector<std::string> log;
  events.addListener([&](const FrameEvent& e) { log.push_back("a" + std::to_string(e.frame)); });
  events.addListener([&](const FrameEvent& e) { log.push_back("b" + std::to_string(int(e.timeMs))); });
  events.emit(0);
  events.emit(33);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b0", "a2", "b33"}));
}

TEST(FrameEvents, RemovalDuringAnEmitIsImmediateAndAdditionsWaitForTheNextEmit) {
  FrameEvents events;
  std::vector<std::string> log;
  int self = 0, victim = 0;
  self = events.addListener([&](const FrameEvent&) {
    log.push_back("self");
    events.removeListener(self);
    events.removeListener(victim);
    events.addListener([&](const FrameEvent&) { log.push_back("added"); });
  });
  victim = events.addListener([&](const FrameEvent&) { log.push_back("victim"); });
  events.addListener([&](const FrameEvent&) { log.push_back("keeper"); });

  events.emit(0);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "keeper"}));
  log.clear();
  events.emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"keeper", "added"}));
  EXPECT_EQ(events.size(), 2u);
}

TEST(FrameEvents, UnknownIdsAndEmptyListenersAreHarmless) {
  FrameEvents events;
  EXPECT_EQ(events.addListener(nullptr), 0);
  events.removeListener(0);
  events.removeListener(42);
  events.emit(0);
  EXPECT_EQ(events.size(), 0u);
}

}  // namespace
}  // namespace tiltwick::engine
