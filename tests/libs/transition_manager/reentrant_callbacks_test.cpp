/*
 * Calls the transition manager from inside its own tween callbacks and checks what the current
 * frame and the later ones still do. A frame here is 100 ms and values move evenly, so a 400 ms
 * tween from 0 to 100 stands at 25 after one frame. Tweens are stepped in the order they were
 * added, and onStart runs before the step sets its values. A cancel lets the step under way
 * finish, but keeps tweens not yet reached from being stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "libs/transition_manager/transition_manager.h"
#include "tests/libs/transition_manager/transition_manager_fixture.h"

namespace tiltwick::libs {
namespace {

// Run under the sanitizers: a record freed while its step runs, or an iterator kept across a
// callback, shows up here.
using ReentrantCallbacksTest = TransitionManagerTest;

TEST_F(ReentrantCallbacksTest, AnOnStartThatCancelsItsOwnTweenStillFinishesThatStep) {
  box->setX(0);
  TweenParams params = moveX(100, 400);
  TweenRef self;
  // self is captured by reference because to() has yet to return it. onStart waits for the first
  // frame, and by then self is set.
  params.onStart = [&](TweenTarget&) { manager.cancel(self); };
  self = manager.to(box, params);
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);  // this frame's values are still set
  EXPECT_EQ(manager.size(), 0u);
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);  // and no frame after reaches it
}

// 50 ms is less than a frame, so the tween starts and ends in one step. Cancelling at its start
// does not keep that step from reaching 100 and calling onComplete.
TEST_F(ReentrantCallbacksTest, AnOnStartThatCancelsItsOwnShortTweenStillCompletesWithCallbacks) {
  TweenParams params = moveX(100, 50);
  TweenRef self;
  params.onStart = [&](TweenTarget&) { manager.cancel(self); };
  params.onComplete = [&](TweenTarget&) { log.push_back("complete"); };
  self = manager.to(box, params);
  frame();
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(ReentrantCallbacksTest, CallbacksMayCancelEverythingStartNewTweensAndRemoveTheirTarget) {
  engine::Rect* second = stage.add<engine::Rect>(5.0f, 5.0f);
  engine::Rect* doomed = stage.add<engine::Rect>(5.0f, 5.0f);
  TweenParams first = moveX(100, 100);
  first.onComplete = [&](TweenTarget&) {
    log.push_back("first done");
    TweenParams again = moveX(0, 100);
    again.onComplete = [&](TweenTarget&) { log.push_back("again done"); };
    manager.to(box, again);  // first stepped by the next frame
  };
  manager.to(box, first);
  TweenParams cancelling = moveX(50, 200);
  // Half of 200 ms is reached in the first frame, after `first` has completed and added `again`,
  // so cancelAll finds the new tween as well.
  cancelling.onFrac = FractionListener{0.5, [&](TweenTarget&) {
                                         log.push_back("cancel all");
                                         manager.cancelAll();
                                       }};
  manager.to(second, cancelling);
  TweenParams removing = moveX(70, 300);
  removing.onStart = [&](TweenTarget&) { doomed->removeSelf(); };
  removing.onComplete = [&](TweenTarget&) { log.push_back("never"); };
  manager.to(doomed, removing);

  frame();  // first completes and starts `again`; cancelling cancels every tween, `again` too
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "cancel all"}));
  EXPECT_EQ(manager.size(), 0u);
  EXPECT_EQ(box->x(), 100);
  EXPECT_TRUE(console.empty());  // `removing` was cancelled before its first step
  // Had `again` survived, a single frame would have taken the box back to 0.
  frames(3);
  EXPECT_EQ(box->x(), 100);
}

TEST_F(ReentrantCallbacksTest, AnOnStartThatRemovesItsTargetDropsTheTweenWithTheWarning) {
  engine::Rect* doomed = stage.add<engine::Rect>(5.0f, 5.0f);
  TweenParams params = moveX(70, 300);
  params.onStart = [&](TweenTarget&) { doomed->removeSelf(); };
  params.onComplete = [&](TweenTarget&) { log.push_back("never"); };
  manager.to(doomed, params);
  // One warning over five frames shows that the tween is dropped when its target is found missing,
  // not reported in each frame.
  frames(5);
  EXPECT_EQ(console, std::vector<std::string>{TransitionManager::missingTargetWarning});
  EXPECT_TRUE(log.empty());
}

TEST_F(ReentrantCallbacksTest, ACompletionThatCancelsATweenLaterInTheFrameKeepsItFromBeingStepped) {
  auto other = std::make_shared<MaskedTarget>();
  other->values[TweenProperty::x] = 0;
  TweenRef later;
  TweenParams params = moveX(100, 100);
  // The box's tween was added first, so it completes and cancels before the frame gets to `later`.
  params.onComplete = [&](TweenTarget&) { manager.cancel(later); };
  manager.to(box, params);
  later = manager.to(other, moveX(100, 400));
  frame();
  EXPECT_TRUE(other->changes.empty());
  EXPECT_EQ(manager.size(), 0u);
}

TEST_F(ReentrantCallbacksTest, PausingAndResumingFromCallbacksTakesEffectAtOnce) {
  box->setX(0);
  TweenRef self;
  TweenParams params = moveX(100, 1000);
  // A fifth of 1000 ms is 200 ms, so the pause comes in the second frame.
  params.onFrac = FractionListener{0.2, [&](TweenTarget&) { manager.pauseAll(); }};
  self = manager.to(box, params);
  frames(2);
  EXPECT_NEAR(box->x(), 20, 1e-4);  // the frame that paused still set its values
  frames(5);
  EXPECT_NEAR(box->x(), 20, 1e-4);
  manager.resume(self);
  // Paused frames do not count towards the tween: this is its third frame, 300 ms in, so 30.
  // Counting the five paused ones would give 80.
  frame();
  EXPECT_NEAR(box->x(), 30, 1e-4);
}

}  // namespace
}  // namespace tiltwick::libs
