/*
 * Steps tweens by hand over rectangles on a small stage and reads the properties back between
 * steps. Steps of one frame check rounding and overshoot, while round numbers of milliseconds make
 * the expected fractions easy to work out. Exact comparison is used where a tween must land on its
 * end value, and approximate comparison where a value is interpolated. The later tests change the
 * set of tweens from inside completion calls, or remove the target, while a step or a tween is
 * under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/timing/frame_rate.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {
namespace {

class TweensTest : public ::testing::Test {
 protected:
  // Adds a new rectangle on each call. The tests rely on it starting at position 0, 0 with a scale
  // of 1. The stage owns it, so the reference holds until the object is removed.
  Rect& flipper() { return *stage.add<Rect>(20.0f, 100.0f); }
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) tweens.step(frameMs);
  }
  // Holds a tween for the rest of the test (a dropped handle cancels).
  void keep(TaskHandle handle) { kept.push_back(std::move(handle)); }
  // Destruction runs from the bottom up: the handles go before tweens, and tweens before the stage
  // whose objects they move.
  Group stage;
  Tweens tweens;
  std::vector<TaskHandle> kept;
  std::vector<std::string> log;
};

TEST(Easing, CurvesMeetTheirEndsAndOutQuadIsThreeQuartersAtHalfTime) {
  for (Easing e : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inOutQuad}) {
    // The ends must be exact for each curve, or a finished tween would stop beside its target.
    EXPECT_DOUBLE_EQ(ease(e, 0), 0);
    EXPECT_DOUBLE_EQ(ease(e, 1), 1);
    EXPECT_DOUBLE_EQ(ease(e, 2), 1);  // clamped
  }
  EXPECT_DOUBLE_EQ(ease(Easing::outQuad, 0.5), 0.75);
  EXPECT_DOUBLE_EQ(ease(Easing::inQuad, 0.5), 0.25);
  // The two halves mirror each other: 2 × 0.25² = 0.125 on the way in, and 1 − 2 × 0.25² = 0.875
  // on the way out.
  EXPECT_DOUBLE_EQ(ease(Easing::inOutQuad, 0.25), 0.125);
  EXPECT_DOUBLE_EQ(ease(Easing::inOutQuad, 0.75), 0.875);
}

TEST_F(TweensTest, EndValuesAreExactEvenWhenStepsDoNotDivideTheTime) {
  Rect& r = flipper();
  r.setPosition(10.3f, 500.7f);
  r.setRotation(-35);
  bool done = false;
  // 150 ms is four and a half frames: the fifth step overshoots and must land on the end values.
  keep(tweens.to(r, {{Property::x, 186}, {Property::y, 903}, {Property::rotation, 35}},
            {150, 0, Easing::linear, [&] { done = true; }}));
  runFrames(4);
  EXPECT_FALSE(done);
  // Four frames are 133.3 of 150 ms, or 0.889 of the way: −35 + 70 × 0.889 is about 27.2 degrees.
  EXPECT_NEAR(r.rotation(), -35 + 70 * (4 * frameMs / 150), 1e-3);
  runFrames(1);
  EXPECT_TRUE(done);
  // Exact equality is meant: adding a float difference to a start such as 10.3 could miss 186 by a
  // rounding error, so the end value itself has to be written.
  EXPECT_EQ(r.x(), 186.0f);
  EXPECT_EQ(r.y(), 903.0f);
  EXPECT_EQ(r.rotation(), 35.0f);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweensTest, ATimeThatIsAWholeNumberOfFramesEndsOnItsLastFrameDespiteFloatSums) {
  Rect& r = flipper();
  // Six steps of 1000/30 ms may add up to a hair under 200. The tween must still end on the sixth
  // step and not need a seventh.
  TaskHandle h = tweens.to(r, {{Property::x, 100}}, {200});  // 6 frames
  runFrames(5);
  EXPECT_TRUE(h.isActive());
  runFrames(1);
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(r.x(), 100.0f);
}

TEST_F(TweensTest, OutQuadIsThreeQuartersOfTheWayAtHalfTime) {
  Rect& r = flipper();
  keep(tweens.to(r, {{Property::alpha, 1}, {Property::xScale, 1}}, {400, 0, Easing::outQuad}));
  r.setAlpha(0);
  r.setXScale(0.01f);  // start values are read at the first step, not when the tween is made
  tweens.step(200);
  EXPECT_FLOAT_EQ(r.alpha(), 0.75f);
  // Scale runs from 0.01 to 1, so three quarters of the way is 0.01 + 0.99 × 0.75 = 0.7525. Had
  // the start been read when the tween was made, it would have stayed at 1.
  EXPECT_FLOAT_EQ(r.xScale(), 0.01f + 0.99f * 0.75f);
}

TEST_F(TweensTest, DelayHoldsTheObjectAndTheStartIsReadWhenTheDelayEnds) {
  Rect& r = flipper();
  r.setAlpha(0);
  // The first number is the running time and the second the delay, so this tween ends 900 ms after
  // it is made.
  keep(tweens.to(r, {{Property::alpha, 1}}, {700, 200, Easing::linear}));
  tweens.step(100);
  EXPECT_EQ(r.alpha(), 0.0f);
  r.setAlpha(0.5f);  // changed during the delay: the tween starts from here
  tweens.step(100);  // the delay ends exactly here
  EXPECT_FLOAT_EQ(r.alpha(), 0.5f);
  tweens.step(350);
  // Half of the 700 ms has run since the delay ended: 0.5 + 0.5 × 0.5 = 0.75.
  EXPECT_FLOAT_EQ(r.alpha(), 0.75f);
  tweens.step(350);
  EXPECT_EQ(r.alpha(), 1.0f);
}

TEST_F(TweensTest, CancelLeavesValuesWhereTheyAreAndCallsNothing) {
  Rect& r = flipper();
  bool completed = false;
  TaskHandle h = tweens.to(r, {{Property::x, 90}}, {90, 0, Easing::linear, [&] { completed = true; }});
  tweens.step(30);
  h.reset();
  h.reset();             // a second cancel does nothing
  TaskHandle{}.reset();  // nor does a default handle
  runFrames(10);
  // Only the 30 of 90 ms before the cancel count, which leaves x a third of the way to 90.
  EXPECT_FLOAT_EQ(r.x(), 30.0f);
  EXPECT_FALSE(completed);
}

TEST_F(TweensTest, OnCompleteMayStartAnotherTweenOnTheSameObjectWhichMovesFromTheNextStep) {
  Rect& r = flipper();
  keep(tweens.to(r, {{Property::x, 100}}, {100, 0, Easing::linear, [&] {
              // Logging 100 here proves that the end value is written before the completion call
              // runs.
              log.push_back("first done at " + std::to_string(int(r.x())));
              keep(tweens.to(r, {{Property::x, 0}}, {100, 0, Easing::linear, [&] { log.push_back("back"); }}));
            }}));
  tweens.step(100);
  EXPECT_EQ(r.x(), 100.0f);
  // The second tween gets none of the 100 ms step that created it, so these 50 ms take it exactly
  // halfway back.
  tweens.step(50);
  EXPECT_FLOAT_EQ(r.x(), 50.0f);
  tweens.step(50);
  EXPECT_EQ(r.x(), 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"first done at 100", "back"}));
}

TEST_F(TweensTest, CallbacksMayCancelOtherTweensOrAllOfThemMidStep) {
  Rect& a = flipper();
  Rect& b = flipper();
  TaskHandle later;
  // Both tweens are due in the same step. The one made first completes and cancels the other
  // before that one has written anything, so b stays at 0.
  keep(tweens.to(a, {{Property::x, 10}}, {10, 0, Easing::linear, [&] { later.reset(); }}));
  later = tweens.to(b, {{Property::x, 10}}, {10});
  tweens.step(20);
  EXPECT_EQ(b.x(), 0.0f);

  // The same check with cancelAll: the step must cope with its whole set of tweens being emptied
  // from inside a call it is making.
  keep(tweens.to(a, {{Property::y, 10}}, {10, 0, Easing::linear, [&] { tweens.cancelAll(); }}));
  keep(tweens.to(b, {{Property::y, 10}}, {10}));
  tweens.step(20);
  EXPECT_EQ(b.y(), 0.0f);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweensTest, TwoTweensOnOneObjectDriveTheirOwnPropertiesAndTheLaterWinsWhereTheyShareOne) {
  Rect& r = flipper();
  keep(tweens.to(r, {{Property::x, 100}, {Property::y, 100}}, {100}));
  keep(tweens.to(r, {{Property::y, -100}}, {100}));
  tweens.step(50);
  // x at its halfway value shows that a second tween on the same object does not stop the first,
  // although both drive y.
  EXPECT_FLOAT_EQ(r.x(), 50.0f);
  tweens.step(50);
  EXPECT_EQ(r.x(), 100.0f);
  EXPECT_EQ(r.y(), -100.0f);
}

TEST_F(TweensTest, ATweenWhoseTargetWasDestroyedEndsSilently) {
  Rect& r = flipper();
  bool completed = false;
  TaskHandle h = tweens.to(r, {{Property::x, 100}}, {100, 0, Easing::linear, [&] { completed = true; }});
  tweens.step(10);
  // The reference r must not be used after this; the checks below read only the handle and the
  // flag.
  r.removeSelf();
  tweens.step(200);
  EXPECT_FALSE(h.isActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweensTest, AZeroTimeTweenSetsTheEndAtItsFirstStep) {
  Rect& r = flipper();
  bool completed = false;
  keep(tweens.to(r, {{Property::yScale, 3}}, {0, 0, Easing::linear, [&] { completed = true; }}));
  // Making the tween writes nothing, even with no time to run; the end value and the completion
  // call both wait for the first step.
  EXPECT_EQ(r.yScale(), 1.0f);
  tweens.step(frameMs);
  EXPECT_EQ(r.yScale(), 3.0f);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace tiltwick::engine
