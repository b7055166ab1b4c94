/*
 * Pins down the manager's timing and bookkeeping: curves and end values, delays, pausing,
 * cancelling, group operations, from, callback order and targets that vanish. A test starts tweens
 * with to or from, advances the fixture's clock with frame or frames, then reads the target, the
 * manager or the console. Progress is counted frame by frame from the clock, with the delay used
 * up first and the curve after it. Where no curve is named the motion is linear, so an expected
 * value is the start plus the elapsed share of the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/timing/easing.h"
#include "libs/transition_manager/transition_manager.h"
#include "tests/libs/transition_manager/transition_manager_fixture.h"

namespace tiltwick::libs {
namespace {

using engine::Easing;

TEST_F(TransitionManagerTest, ToFollowsTheNamedCurveAndEndsOnTheExactEndValue) {
  box->setX(10);
  TweenParams params = moveX(60);
  params.transition = "outBounce";
  int completed = 0;
  params.onComplete = [&](TweenTarget&) { ++completed; };
  const TweenRef tween = manager.to(box, params);
  EXPECT_EQ(box->x(), 10);  // nothing moves before the first frame
  for (double t : {100.0, 200.0, 300.0}) {
    frame();
    EXPECT_NEAR(box->x(), engine::easeValue(Easing::outBounce, t, 10, 50, 400), 1e-4) << t;
  }
  // This brings the count to 450 ms, past the 400 of the tween. The value must stop at exactly 60
  // and not run on along the curve.
  frame(150);
  EXPECT_EQ(box->x(), 60.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(manager.find(tween));
  EXPECT_EQ(manager.size(), 0u);
  EXPECT_EQ(events.size(), 0u);  // unsubscribed
  // Later frames must not complete the tween a second time.
  frames(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TransitionManagerTest, DefaultsAreHalfASecondLinearWithoutDelay) {
  box->setX(0);
  TweenParams params;
  params.values[TweenProperty::x] = 100;
  // An unknown name falls back to linear instead of failing. With the default 500 ms, 125 ms is a
  // quarter of the way, hence 25.
  params.transition = "noSuchCurve";
  manager.to(box, params);
  frame(125);
  EXPECT_NEAR(box->x(), 25, 1e-4);
  frame(375);
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(manager.size(), 0u);
}

TEST_F(TransitionManagerTest, EveryPropertyIsVisitedInOrderRelativeWhereItMustBe) {
  auto target = std::make_shared<MaskedTarget>();
  for (TweenProperty p : tweenProperties) target->values[p] = 1;
  TweenParams params;
  for (TweenProperty p : tweenProperties) params.values[p] = 5;
  params.time = 100;
  manager.to(target, params);
  frame(50);
  // The numbers are the enum values of the properties. Both coordinates and the rotation go
  // through the relative calls and the others through set, in the order of tweenProperties.
  const std::vector<std::string> order{"moveBy x", "moveBy y", "set 2",  "set 3",  "set 4",
                                       "set 5",    "set 6",    "rotateBy", "set 8", "set 9",
                                       "set 10",   "set 11",   "set 12"};
  EXPECT_EQ(target->changes, order);
  // From 1 to 5, half the time gives 1 + 4 × 0.5 = 3. The second frame's relative calls must add
  // just the 2 still missing; adding the whole change of 4 again would give 7.
  for (TweenProperty p : tweenProperties) EXPECT_DOUBLE_EQ(target->values[p], 3) << static_cast<int>(p);
  frame(50);
  for (TweenProperty p : tweenProperties) EXPECT_DOUBLE_EQ(target->values[p], 5) << static_cast<int>(p);
}

TEST_F(TransitionManagerTest, APropertyTheTargetLacksIsSkippedAndAMissingTargetMakesNothing) {
  TweenParams params = moveX(50);
  params.values[TweenProperty::maskX] = 30;  // display objects have no mask
  params.values[TweenProperty::width] = 40;
  const TweenRef tween = manager.to(box, params);
  ASSERT_TRUE(manager.find(tween));
  std::vector<TweenProperty> tweened;
  for (const auto& c : manager.find(tween)->channels) tweened.push_back(c.property);
  // Channels are made in property order, and the mask property leaves no channel behind.
  EXPECT_EQ(tweened, (std::vector<TweenProperty>{TweenProperty::x, TweenProperty::width}));
  // Runs the first tween to its end at 400 ms, so that the size checked at the bottom counts
  // nothing but what the null targets made.
  frames(4);
  EXPECT_EQ(box->contentSize().width, 40);

  // A null target, plain or shared, gives a reference that tests false and registers no tween.
  EXPECT_FALSE(manager.to(static_cast<engine::DisplayObject*>(nullptr), params));
  EXPECT_FALSE(manager.from(std::shared_ptr<TweenTarget>(), params));
  EXPECT_EQ(manager.size(), 0u);
}

TEST_F(TransitionManagerTest, ZeroIsTweenedAndADeltaOfZeroHoldsTheStartValue) {
  box->setPosition(40, 70);
  TweenParams params;
  params.values[TweenProperty::x] = 0;
  params.time = 200;
  manager.to(box, params);
  TweenParams held;
  held.delta = true;
  held.values[TweenProperty::y] = 0;
  held.time = 200;
  // Runs beside the x tween on the same box. With a delta of 0 its end is its start, 70.
  manager.to(box, held);
  frame();
  EXPECT_NEAR(box->x(), 20, 1e-4);
  box->setY(99);  // moved by other code: the held tween puts it back on every frame
  // The relative move is worked out from the value the box has now, 70 - 99 = -29; a step counted
  // from the previous frame would be 0 and leave the box at 99.
  frame();
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(box->y(), 70);
}

TEST_F(TransitionManagerTest, DelayHoldsTheTargetButOnStartFiresOnTheFirstFrame) {
  box->setX(0);
  TweenParams params = moveX(100, 400);
  params.delay = 1000;
  std::vector<double> startsAt;
  params.onStart = [&](TweenTarget&) { startsAt.push_back(now); };
  manager.to(box, params);
  frame();
  // The clock began at 1000, so onStart ran on the very first frame, well before the delay ends at
  // 2000.
  EXPECT_EQ(startsAt, std::vector<double>{1100});
  box->setX(500);  // moved during the delay
  frames(9);       // 1000 ms counted: the delay is over but t is not above 0 yet
  EXPECT_EQ(box->x(), 500);
  // 1100 ms counted less the 1000 of delay leaves 100 of 400 ms: a quarter of the way from the 0
  // read by to, not from the 500 set since.
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);  // back on the curve, from the start of the moment of `to`
  EXPECT_EQ(startsAt.size(), 1u);
}

TEST_F(TransitionManagerTest, APauseStopsTheClockAndTheTweenGoesOnFromWhereItStopped) {
  box->setX(0);
  bool done = false;
  TweenParams params = moveX(100, 1000);
  params.onComplete = [&](TweenTarget&) { done = true; };
  const TweenRef tween = manager.to(box, params);
  frames(5);
  EXPECT_NEAR(box->x(), 50, 1e-4);
  manager.pause(tween);
  frames(100);  // ten seconds
  EXPECT_NEAR(box->x(), 50, 1e-4);
  // The clock has moved on by 10,000 ms, but none of it was added to the tween's own count.
  EXPECT_NEAR(manager.find(tween)->timePassed, 500, 1e-9);
  manager.resume(tween);
  // Counting goes on from 500 without the paused time: four frames make 900 ms and x = 90, and the
  // fifth completes.
  frames(4);
  EXPECT_NEAR(box->x(), 90, 1e-4);
  EXPECT_FALSE(done);
  frame();
  EXPECT_TRUE(done);
}

TEST_F(TransitionManagerTest, APauseDuringTheDelayHoldsTheDelay) {
  box->setX(0);
  TweenParams params = moveX(100, 100);
  params.delay = 300;
  const TweenRef tween = manager.to(box, params);
  // 200 of the 300 ms of delay are used before the pause. The ten paused frames add nothing, so
  // one more frame just reaches 300, and 50 ms after that is half of the 100 ms curve.
  frames(2);
  manager.pause(tween);
  frames(10);
  manager.resume(tween);
  frame();
  EXPECT_EQ(box->x(), 0);  // 300 counted: still waiting
  frame(50);
  EXPECT_NEAR(box->x(), 50, 1e-4);
}

TEST_F(TransitionManagerTest, CancelRemovesForGoodWithoutCallbacksAndLeavesOthersAlone) {
  box->setX(0);
  int callbacks = 0;
  TweenParams params = moveX(100, 400);
  params.onComplete = [&](TweenTarget&) { ++callbacks; };
  // Due at 360 ms. The frames after the cancel go past both this point and the end, so either
  // callback would show in the count if the tween were still alive.
  params.onFrac = FractionListener{0.9, [&](TweenTarget&) { ++callbacks; }};
  const TweenRef paused = manager.to(box, params);
  auto other = std::make_shared<MaskedTarget>();
  other->values[TweenProperty::alpha] = 0;
  TweenParams fade;
  fade.values[TweenProperty::alpha] = 1;
  fade.time = 400;
  const TweenRef running = manager.to(other, fade);
  frame();
  manager.pause(paused);
  manager.cancel(paused);
  manager.resume(paused);  // inert now
  manager.cancel(paused);
  manager.cancel({});
  // A reference is matched by its owner as well as its number. If the number alone counted, this
  // would stop the fade, and alpha would not reach 1 below.
  manager.cancel({&callbacks, running.id});  // another library's reference with the same number
  frames(5);
  EXPECT_EQ(callbacks, 0);
  EXPECT_NEAR(box->x(), 25, 1e-4);
  EXPECT_DOUBLE_EQ(other->values[TweenProperty::alpha], 1);
  manager.cancelAll();  // empty by now
  EXPECT_EQ(manager.size(), 0u);
}

TEST_F(TransitionManagerTest, GroupOperationsActOnTheTweensRegisteredAtThatMoment) {
  box->setX(0);
  auto other = std::make_shared<MaskedTarget>();
  other->values[TweenProperty::y] = 0;
  manager.to(box, moveX(100, 400));
  // Acts on the tweens that exist now. The manager does not stay in a paused state, so the tween
  // made next runs at once and reaches 25 after one frame.
  manager.pauseAll();
  TweenParams later;
  later.values[TweenProperty::y] = 100;
  later.time = 400;
  manager.to(other, later);
  frame();
  EXPECT_EQ(box->x(), 0);
  EXPECT_DOUBLE_EQ(other->values[TweenProperty::y], 25);
  manager.resumeAll();
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);
  // Cancelling leaves the box where it is, at 25, and with no tweens left the manager drops its
  // frame subscription.
  manager.cancelAll();
  frame();
  EXPECT_NEAR(box->x(), 25, 1e-4);
  EXPECT_EQ(manager.size(), 0u);
  EXPECT_EQ(events.size(), 0u);
}

TEST_F(TransitionManagerTest, FromShowsTheGivenStateAtOnceAndTweensBack) {
  box->setAlpha(1);
  TweenParams fadeIn;
  fadeIn.values[TweenProperty::alpha] = 0;
  fadeIn.time = 200;
  fadeIn.delay = 100;
  // The alpha of 1 is read first and becomes the end value in the caller's params, then the given
  // 0 is put on the box. Delay and time together take three frames.
  manager.from(box, fadeIn);
  EXPECT_EQ(box->alpha(), 0);
  EXPECT_EQ(fadeIn.values[TweenProperty::alpha], 1.0);
  frame();
  EXPECT_EQ(box->alpha(), 0);  // during the delay too
  frames(2);
  EXPECT_EQ(box->alpha(), 1);

  box->setX(100);
  TweenParams nudge;
  nudge.delta = true;
  nudge.values[TweenProperty::x] = 50;
  nudge.values[TweenProperty::rotation] = -30;
  nudge.time = 200;
  // With delta the given values are offsets: x becomes 100 + 50 and rotation 0 - 30. Both are
  // negated in the params so that the tween undoes them, passing x = 125 halfway.
  manager.from(box, nudge);
  EXPECT_EQ(box->x(), 150);
  EXPECT_EQ(box->rotation(), -30);
  EXPECT_EQ(nudge.values[TweenProperty::x], -50.0);
  EXPECT_EQ(nudge.values[TweenProperty::rotation], 30.0);
  frame();
  EXPECT_NEAR(box->x(), 125, 1e-4);
  frame();
  EXPECT_EQ(box->x(), 100);
  EXPECT_EQ(box->rotation(), 0);
}

// One row of the onFrac table. Times count from the end of the delay, and valueSeenX is not
// checked when firesAt is negative.
struct FracCase {
  const char* name;
  double fraction;
  double firesAt;      // ms of the curve counted when it fires; −1: never
  double valueSeenX;   // the target's x when the listener runs
};

TEST_F(TransitionManagerTest, OnFracFiresOnceAtItsShareOfTheTime) {
  const FracCase cases[] = {
      {"half", 0.5, 500, 40},           // on the first frame with 500 ms, before its values
      {"whole: at completion", 1, 1000, 100},  // after the end values, before onComplete
      {"above one: never", 1.5, -1, 0},
      {"zero: the first frame after the delay", 0, 100, 0},
      {"below zero likewise", -1, 100, 0},
  };
  for (const FracCase& c : cases) {
    SCOPED_TRACE(c.name);
    box->setX(0);
    std::vector<std::string> order;
    const double madeAt = now;
    double firedAt = -1, seenX = -1;
    TweenParams params = moveX(100, 1000);
    params.delay = 200;
    // The callbacks capture this pass's locals by reference, so the tween has to end within the
    // pass. The twelve frames below cover its 200 + 1000 ms exactly.
    params.onFrac = FractionListener{c.fraction, [&](TweenTarget&) {
                                       firedAt = now - madeAt - 200;  // ms of the curve counted
                                       seenX = box->x();
                                       order.push_back("frac");
                                     }};
    params.onComplete = [&](TweenTarget&) { order.push_back("complete"); };
    manager.to(box, params);
    frames(2);      // the delay
    frames(4);      // 400 ms of the curve
    frames(1);      // 500
    frames(5);      // to 1000: completes
    EXPECT_EQ(firedAt, c.firesAt);
    if (c.firesAt >= 0) {
      EXPECT_NEAR(seenX, c.valueSeenX, 1e-4);
      EXPECT_EQ(order, (std::vector<std::string>{"frac", "complete"}));
    } else {
      EXPECT_EQ(order, std::vector<std::string>{"complete"});
    }
  }
}

TEST_F(TransitionManagerTest, ATimeOfZeroCompletesOnTheFirstFrameAfterTheDelayWithoutACurve) {
  box->setX(5);
  std::vector<std::string> order;
  TweenParams params = moveX(80, 0);
  params.transition = "inOutElastic";
  params.delay = 150;
  params.onFrac = FractionListener{1, [&](TweenTarget&) { order.push_back("frac"); }};
  params.onComplete = [&](TweenTarget&) { order.push_back("complete"); };
  manager.to(box, params);
  // 100 ms is still inside the delay of 150; the second frame, at 200, goes straight to the end
  // value. Working out the share of a time of 0 could mean dividing 0 by 0, which the NaN check
  // would catch.
  frame();
  EXPECT_EQ(box->x(), 5);
  frame();
  EXPECT_EQ(box->x(), 80);
  EXPECT_FALSE(std::isnan(box->x()));
  EXPECT_EQ(order, (std::vector<std::string>{"frac", "complete"}));
}

TEST_F(TransitionManagerTest, ATweenWithoutPropertiesIsAPausableTimedCall) {
  TweenParams params;
  params.time = 300;
  params.delay = 200;
  int started = 0, completed = 0;
  params.onStart = [&](TweenTarget&) { ++started; };
  params.onComplete = [&](TweenTarget&) { ++completed; };
  // With no channels the tween still keeps time and calls back. It needs 200 + 300 ms: one frame
  // before the pause and three after make 400, and the fourth completes it.
  const TweenRef call = manager.to(box, params);
  frame();
  EXPECT_EQ(started, 1);
  manager.pause(call);
  frames(10);
  manager.resume(call);
  frames(3);
  EXPECT_EQ(completed, 0);
  frame();
  EXPECT_EQ(completed, 1);
}

TEST_F(TransitionManagerTest, AnElasticCurveOverNoChangeStaysAtItsStart) {
  box->setAlpha(0.5f);
  // The usual elastic formula divides the change by an amplitude taken from it, so a change of 0
  // could give NaN. The three tweens share one alpha, and the three frames stay within the 400 ms,
  // where the curves are still in use.
  for (const char* curve : {"inElastic", "outElastic", "inOutElastic"}) {
    TweenParams params;
    params.values[TweenProperty::alpha] = 0.5;
    params.transition = curve;
    params.time = 400;
    manager.to(box, params);
  }
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_FALSE(std::isnan(box->alpha()));
    EXPECT_EQ(box->alpha(), 0.5f);
  }
}

TEST_F(TransitionManagerTest, ARemovedTargetIsReportedOnceAndItsTweenDropped) {
  engine::Rect* doomed = stage.add<engine::Rect>(5.0f, 5.0f);
  engine::Rect* pausedDoomed = stage.add<engine::Rect>(5.0f, 5.0f);
  bool completed = false;
  TweenParams params = moveX(100, 400);
  params.onComplete = [&](TweenTarget&) { completed = true; };
  manager.to(doomed, params);
  const TweenRef paused = manager.to(pausedDoomed, params);
  manager.pause(paused);
  frame();
  doomed->removeSelf();
  pausedDoomed->removeSelf();
  frames(5);
  // The running tween notices the loss on its next frame, warns and is dropped, so the other four
  // frames add no second line.
  EXPECT_EQ(console, std::vector<std::string>{TransitionManager::missingTargetWarning});
  EXPECT_EQ(manager.size(), 1u);  // the paused one has not looked yet
  // A paused tween does not check its target. Once resumed it gives its own warning on the next
  // frame and goes without calling onComplete.
  manager.resume(paused);
  frame();
  EXPECT_EQ(console.size(), 2u);
  EXPECT_EQ(manager.size(), 0u);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tiltwick::libs
