/*
 * Checks an owner that schedules work in several registries and cancels all of it when it is
 * destroyed. The fixture holds the registries and steps them in a fixed order; scopes receive them
 * through schedulers(), and callbacks log name and frame. Tests cancel by scope, by kind, by
 * single task or directly in a registry, then check which callbacks still speak and what the scope
 * counts as active. A scope hands out TaskRef values that observe a task without keeping it alive,
 * unlike a TaskHandle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/timing/scope.h"
#include "tests/support/destroy_log.h"

namespace tiltwick::engine {
namespace {

// The engine's registries, stepped as the engine's frame steps them.
class ScopeTest : public ::testing::Test {
 protected:
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      // The order of these steps fixes the order of calls within a frame: listeners, frame timers,
      // tweens, then millisecond timers. The expected lists below depend on it.
      r->frameTimers.beginFrame();
      r->frameEvents.emit(static_cast<double>(frame) * frameMs);
      r->frameTimers.tick();
      r->tweens.stepFrame();
      r->timers.advanceFrame();
    }
  }
  std::function<void()> record(const std::string& name) {
    return [this, name] { calls.push_back(name + "@" + std::to_string(frame)); };
  }
  // Schedules one task of every kind through `scope`, each recording its name.
  void scheduleEveryKind(Scope& scope, const std::string& name) {
    scope.after(100, record(name + ".timer"));
    scope.frameTimer(0.1, record(name + ".frameTimer"));
    scope.everyFrame([this, name](const FrameEvent& e) {
      // The listener runs on every frame, so it is filtered down to a single entry like the other
      // kinds.
      if (e.frame == 3) record(name + ".frame")();
    });
    scope.tween(*group.add<Rect>(1.0f, 1.0f), {{Property::x, 1}}, {100, 0, Easing::linear, record(name + ".tween")});
    scope.onSystemEvent([this, name](const SystemEvent&) { record(name + ".system")(); });
  }

  // Fresh registries, so that a table of cases starts each case from frame 0.
  struct Registries {
    FrameEvents frameEvents;
    FrameTimers frameTimers;
    Timers timers;
    Tweens tweens;
    Device device{DeviceInfo{"Linux", "6.1", Environment::device, std::nullopt}};
  };
  void restart() {
    // Destroys the old registries, so scopes built on them must be gone first. In the table test
    // they are locals of the loop body and end before the next restart.
    r = std::make_unique<Registries>();
    frame = 0;
    calls.clear();
  }
  // Connects a scope to the registries held at this moment; one made before restart() does not
  // follow to the new set.
  Schedulers schedulers() { return {r->frameEvents, r->frameTimers, r->timers, r->tweens, r->device}; }

  std::unique_ptr<Registries> r = std::make_unique<Registries>();
  Group group;
  long frame = 0;
  std::vector<std::string> calls;
};

TEST_F(ScopeTest, EveryKindRunsUntilItsScopeGoes) {
  {
    Scope scope(schedulers());
    scheduleEveryKind(scope, "a");
    runFrames(3);
    r->device.emitSystemEvent(SystemEventType::applicationExit);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.frame@3", "a.frameTimer@3", "a.tween@3", "a.timer@3",
                                               "a.system@3"}));
    // Still pending when the block ends, so the scope's destructor has live tasks of every kind to
    // cancel.
    scheduleEveryKind(scope, "b");
  }
  calls.clear();
  runFrames(10);
  r->device.emitSystemEvent(SystemEventType::applicationExit);
  EXPECT_TRUE(calls.empty());
  // The silence above proves nothing for the frame listeners, which speak only on frame 3, already
  // past. The empty registries show that they are really gone.
  EXPECT_EQ(r->frameEvents.size() + r->frameTimers.size() + r->timers.size() + r->tweens.size(), 0u);
}

TEST_F(ScopeTest, CancellingOneKindReachesOnlyThatKindOfThisScope) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop body run each of the five cancel functions.
    void (Scope::*cancel)();
    const char* stopped;  // the kind that must not be heard from scope "mine"
  };
  const Case cases[] = {
      {"timers", &Scope::cancelTimers, "mine.timer"},
      {"frameTimers", &Scope::cancelFrameTimers, "mine.frameTimer"},
      {"frameListeners", &Scope::cancelFrameListeners, "mine.frame"},
      {"tweens", &Scope::cancelTweens, "mine.tween"},
      {"systemListeners", &Scope::cancelSystemListeners, "mine.system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Scope mine(schedulers());
    Scope theirs(schedulers());
    scheduleEveryKind(mine, "mine");
    scheduleEveryKind(theirs, "theirs");
    (mine.*c.cancel)();
    runFrames(3);
    r->device.emitSystemEvent(SystemEventType::applicationExit);
    // Two scopes with five kinds each would give 10 calls; the one cancelled kind leaves 9.
    EXPECT_EQ(calls.size(), 9u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(c.stopped) + "@3"), 0);
    // All five kinds of the other scope must still be heard, so the missing call came from "mine".
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& s) { return s.rfind("theirs", 0) == 0; }),
              5);
  }
}

using testing::DestroyLog;

// One task cancelled through its scope: the others of its kind run on, the scope lets go of it at
// once, and a task of another scope's is not reached.
TEST_F(ScopeTest, CancellingOneTaskReachesThatTaskOfThisScopeAlone) {
  Scope mine(schedulers());
  Scope theirs(schedulers());
  std::vector<std::string> destroyed;
  auto log = std::make_shared<DestroyLog>(destroyed, "first");
  TaskRef first = mine.after(100, [log] {});
  // The callback is now the last owner, so the log entry appears when the scope frees the task and
  // not at the end of the test.
  log.reset();
  // The returned TaskRef is ignored, and the task still runs: the scope owns it.
  mine.after(100, record("second"));
  const TaskRef other = theirs.after(100, record("theirs"));
  // A copy, because cancel() empties the reference it is given and "other" is needed to observe
  // the task afterwards.
  TaskRef notMine = other;
  mine.cancel(first);
  EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
  EXPECT_FALSE(first.isActive());
  // The reference is cleared even though the task belongs to another scope, but the task itself
  // stays active.
  mine.cancel(notMine);
  EXPECT_FALSE(notMine.isActive());  // left empty
  EXPECT_TRUE(other.isActive());
  EXPECT_EQ(mine.activeCount(), 1u);
  runFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"second@3", "theirs@3"}));
}

TEST_F(ScopeTest, CancelAllReleasesNewestFirstAcrossKinds) {
  Scope scope(schedulers());
  std::vector<std::string> destroyed;
  auto first = std::make_shared<DestroyLog>(destroyed, "frameTimer");
  auto second = std::make_shared<DestroyLog>(destroyed, "listener");
  auto third = std::make_shared<DestroyLog>(destroyed, "timer");
  scope.frameTimer(1, [first] {});
  scope.everyFrame([second](const FrameEvent&) {});
  scope.after(1000, [third] {});
  first.reset();
  second.reset();
  third.reset();
  scope.cancelAll();
  // The three tasks sit in different registries, so this order needs the scope to track them
  // together in the order they were scheduled, not kind by kind.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"timer", "listener", "frameTimer"}));
  EXPECT_EQ(scope.activeCount(), 0u);
}

TEST_F(ScopeTest, ACallMayCancelItsOwnScopeAndScheduleAfreshDuringItsDispatch) {
  Scope scope(schedulers());
  auto alive = std::make_shared<int>(7);
  scope.frameTimer(0.1, [this, &scope, alive] {
    scope.cancelAll();                                       // itself included
    calls.push_back("value " + std::to_string(*alive));      // its captures are still there
    scope.frameTimer(0.1, record("fresh"));                  // not reached by the cancel under way
  });
  scope.frameTimer(0.1, record("cancelled"));  // due on the same frame, after the first
  scope.everyFrame([this](const FrameEvent& e) {
    if (e.frame == 3) record("listener")();
  });
  // Watches the callback's copy, the only one left after the reset below, to show that it is freed
  // once the call has returned.
  std::weak_ptr<int> watch = alive;
  alive.reset();
  runFrames(10);
  // The listener speaks before it is cancelled because listeners run ahead of frame timers.
  // "cancelled" was due later in the same tick and stays silent, and "fresh" counts from frame 3
  // to 6.
  EXPECT_EQ(calls, (std::vector<std::string>{"listener@3", "value 7", "fresh@6"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(scope.activeCount(), 0u);
}

TEST_F(ScopeTest, TheProcessWideCancelReachesEveryScopeAndTheirRefsSeeIt) {
  Scope a(schedulers()), b(schedulers());
  const TaskRef ra = a.frameTimer(1, record("a"));
  const TaskRef rb = b.frameTimer(1, record("b"));
  // Goes past the scopes straight to the registry, so the references must reflect the registry's
  // state, not a record kept by their scope.
  r->frameTimers.cancelAll();
  EXPECT_FALSE(ra.isActive());
  EXPECT_FALSE(rb.isActive());
  runFrames(40);
  EXPECT_TRUE(calls.empty());
}

TEST(ScopeWithoutRegistries, RefusesWorkInsteadOfDroppingItSilently) {
  // A default-made scope has nowhere to schedule, so adding work throws, while cancelling an empty
  // scope is allowed.
  Scope scope;
  EXPECT_THROW(scope.frameTimer(1, [] {}), std::logic_error);
  scope.cancelAll();  // harmless
}

}  // namespace
}  // namespace tiltwick::engine
