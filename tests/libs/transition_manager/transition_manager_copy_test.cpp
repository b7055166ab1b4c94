/*
 * Exercises tweens behind a shared slot. The slot first holds an adapter over the engine's tweens;
 * loading the transition manager copy puts a pausable manager there, while a library pointer taken
 * earlier goes on reaching the adapter. The fixture owns the clock, the frame event and the
 * platform tweens, and its frame() advances both sides by 100 ms. The last test does without the
 * slot and runs a manager straight on a headless engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/shapes.h"
#include "engine/timing/frame_events.h"
#include "engine/timing/tweens.h"
#include "libs/transition_manager/display_object_target.h"
#include "libs/transition_manager/platform_tween_library.h"
#include "libs/transition_manager/transition_manager_copy.h"
#include "tests/support/harness.h"

namespace tiltwick::libs {
namespace {

TweenParams moveX(double x, double time) {
  TweenParams params;
  params.values[TweenProperty::x] = x;
  params.time = time;
  return params;
}

class TransitionManagerCopyTest : public ::testing::Test {
 protected:
  // The clock moves before the event goes out, so the manager's clock function and the emitted
  // time agree. The platform tweens take the elapsed 100 ms instead of a running total.
  void frame() {
    now += 100;
    events.emit(now);
    platform.step(100);
  }
  engine::FrameEvents events;
  engine::Tweens platform;
  double now = 0;
  // Declared after platform because members are built in declaration order and the adapter is made
  // from it.
  TweenLibrarySlot slot{std::make_shared<PlatformTweenLibrary>(platform)};
  engine::Group stage;
  engine::Rect* box = stage.add<engine::Rect>(10.0f, 10.0f);
  engine::Rect* other = stage.add<engine::Rect>(10.0f, 10.0f);
};

TEST_F(TransitionManagerCopyTest, LoadingPutsThePausableManagerInTheSlotAndEarlierReferencesKeepTheirs) {
  const std::shared_ptr<TweenLibrary> before = slot.library();
  const TweenRef platformTween = before->to(DisplayObjectTarget::of(box), moveX(100, 400));
  EXPECT_FALSE(before->pause(platformTween));  // the platform's tweens cannot pause

  const auto copy = loadTransitionManagerCopy(slot, events, [this] { return now; }, {});
  EXPECT_EQ(slot.library(), copy);
  const std::shared_ptr<TweenLibrary> after = slot.library();
  const TweenRef pausable = after->to(DisplayObjectTarget::of(other), moveX(100, 400));
  EXPECT_EQ(copy->manager().size(), 1u);

  // The platform's tween is none of the manager's: its group operations leave it running.
  EXPECT_TRUE(after->pauseAll());
  // The reference belongs to the other library, so this cancels nothing: the box still gets 100 of
  // its 400 ms, which is 25 of 100.
  after->cancel(platformTween);
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);
  EXPECT_EQ(other->x(), 0);
  after->cancelAll();
  EXPECT_EQ(copy->manager().size(), 0u);
  EXPECT_EQ(platform.size(), 1u);
  frame();
  EXPECT_NEAR(box->x(), 50, 1e-4);

  // The reference taken before still reaches the platform's library.
  before->cancel(platformTween);
  EXPECT_EQ(platform.size(), 0u);
  EXPECT_FALSE(copy->manager().find(pausable));
}

TEST_F(TransitionManagerCopyTest, ThePlatformLibraryTakesCurveNamesAndFromAsTheManagerDoes) {
  box->setX(100);
  TweenParams nudge;
  nudge.delta = true;
  nudge.values[TweenProperty::x] = 50;
  nudge.time = 200;
  nudge.transition = "inQuad";
  bool done = false;
  nudge.onComplete = [&](TweenTarget&) { done = true; };
  slot.library()->from(DisplayObjectTarget::of(box), nudge);
  // from applies the offset at once, 100 + 50, and turns the caller's own params round to -50, so
  // the tween ends back on 100.
  EXPECT_EQ(box->x(), 150);
  EXPECT_EQ(nudge.values[TweenProperty::x], -50.0);
  frame();
  // Half the time gives a quarter of the change on inQuad: 150 - 50 × 0.25 = 137.5.
  EXPECT_NEAR(box->x(), engine::easeValue(engine::Easing::inQuad, 100, 150, -50, 200), 1e-4);
  frame();
  EXPECT_EQ(box->x(), 100);
  EXPECT_TRUE(done);
}

// The manager on the engine's own frame event and clock, stepped headless.
TEST(TransitionManagerOnTheEngine, RunsOnTheEnginesFramesAndClock) {
  testing::Harness harness;
  engine::Engine& e = harness.engine();
  // Made after the harness, so it is destroyed first, while the engine's frame event still exists.
  TransitionManager manager(e.frameEvents(), [&e] { return e.timeMs(); }, e.log());
  auto* ball = e.gameLayer().add<engine::Rect>(10.0f, 10.0f);
  bool done = false;
  TweenParams params = moveX(300, 1000);  // 30 frames at 30 a second
  params.onComplete = [&](TweenTarget&) { done = true; };
  manager.to(ball, params);
  harness.step(15);
  EXPECT_NEAR(ball->x(), 150, 1);
  harness.step(14);
  EXPECT_FALSE(done);
  harness.step(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(ball->x(), 300);
  ball->removeSelf();
}

}  // namespace
}  // namespace tiltwick::libs
