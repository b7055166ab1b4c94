/*
 * Compares each easing curve with values computed independently, then checks what all curves
 * share: exact ends, and no movement when the change is zero. easeValue() takes elapsed time,
 * start, change and duration, while ease() is the same idea on a 0 to 1 scale. The easingCurves
 * table drives the loops and supplies the names for failure messages. The last test runs real
 * tweens and expects them to land on the same numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/display/shapes.h"
#include "engine/timing/easing.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {
namespace {

struct CurveCase {
  Easing easing;
  // For example, 60 of 400 is 0.15 of the way, so linear gives 10 + 50 * 0.15 = 17.5 and inQuad
  // gives 10 + 50 * 0.0225 = 11.125.
  std::array<double, 3> values;  // at t = 60, 200 and 330 of 400, from 10 over a change of 50
};

// Worked out apart from the code, from the published equations.
const CurveCase curveCases[] = {
    {Easing::linear, {17.5, 35, 51.25}},
    {Easing::inQuad, {11.125, 22.5, 44.03125}},
    {Easing::outQuad, {23.875, 47.5, 58.46875}},
    {Easing::inOutQuad, {12.25, 35, 56.9375}},
    {Easing::inCubic, {10.16875, 16.25, 38.07578125}},
    {Easing::outCubic, {29.29375, 53.75, 59.73203125}},
    {Easing::inOutCubic, {10.675, 35, 58.928125}},
    {Easing::inQuart, {10.0253125, 13.125, 33.16251953125}},
    {Easing::outQuart, {33.8996875, 56.875, 59.95310546875}},
    {Easing::inOutQuart, {10.2025, 35, 59.62484375}},
    {Easing::inQuint, {10.003796875, 11.5625, 29.1090786132812}},
    {Easing::outQuint, {37.814734375, 58.4375, 59.9917934570312}},
    {Easing::inOutQuint, {10.06075, 35, 59.8686953125}},
    {Easing::inExpo, {10.1381067932005, 11.5625, 24.865088937534}},
    {Easing::outExpo, {42.3223304703363, 58.4375, 59.8357624188958}},
    {Easing::inOutExpo, {10.1953125, 35, 59.723786413599}},
    {Easing::inSine, {11.3815039801162, 24.6446609406726, 46.4279775067463}},
    {Easing::outSine, {21.6722681927953, 45.3553390593274, 58.1227618226824}},
    {Easing::inOutSine, {12.7248368952908, 35, 56.3160041088523}},
    {Easing::inCirc, {10.565700166787, 16.6987298107781, 31.7433636113567}},
    {Easing::outCirc, {36.3391343821319, 53.3012701892219, 59.228421668788}},
    {Easing::inOutCirc, {11.1515199645764, 35, 58.418742493994}},
    {Easing::inElastic, {10.0690533966002, 9.21875, -2.87354464941948}},
    {Easing::outElastic, {77.6776695296637, 60.78125, 60}},
    {Easing::inOutElastic, {9.81646628500275, 35, 60.2595558689018}},
    {Easing::inBack, {8.541614125, 5.615125, 27.942074734375}},
    {Easing::outBack, {38.514186625, 64.384875, 61.881605359375}},
    {Easing::inOutBack, {6.5880175375, 35, 64.0936167234375}},
    {Easing::inBounce, {12.7421875, 21.71875, 48.419921875}},
    {Easing::outBounce, {18.5078125, 48.28125, 56.892578125}},
    {Easing::inOutBounce, {11.734375, 35, 55.81640625}},
};

std::string nameOf(Easing easing) {
  for (const NamedEasing& curve : easingCurves)
    if (curve.easing == easing) return std::string(curve.name);
  // A curve missing from the table still yields a printable trace.
  return "?";
}

TEST(Easing, EveryCurveFollowsItsEquationWithTheStandardConstants) {
  // A curve added to easingCurves without a row here fails at once instead of going untested.
  ASSERT_EQ(std::size(curveCases), easingCurves.size());
  const double times[] = {60, 200, 330};
  for (const CurveCase& c : curveCases) {
    SCOPED_TRACE(nameOf(c.easing));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(easeValue(c.easing, times[i], 10, 50, 400), c.values[i], 1e-9);
  }
}

TEST(Easing, EveryCurveStartsAtItsStartEndsAtItsEndAndHoldsStillOverNoChange) {
  for (const NamedEasing& curve : easingCurves) {
    SCOPED_TRACE(std::string(curve.name));
    EXPECT_NEAR(easeValue(curve.easing, 0, -7, 30, 250), -7, 1e-9);
    // The fourth argument is the change, not the end value: -7 + 30 = 23.
    EXPECT_NEAR(easeValue(curve.easing, 250, -7, 30, 250), 23, 1e-9);
    EXPECT_NEAR(ease(curve.easing, 0), 0, 1e-9);
    EXPECT_NEAR(ease(curve.easing, 1), 1, 1e-9);
    // With a change of 0 a formula that divides by it would produce NaN, hence the separate check.
    // 125 is the midpoint of 250, where the inOut curves change branch.
    for (double t : {1.0, 75.0, 125.0, 249.0}) {
      const double still = easeValue(curve.easing, t, 42, 0, 250);
      EXPECT_FALSE(std::isnan(still)) << t;
      EXPECT_DOUBLE_EQ(still, 42) << t;
    }
  }
}

TEST(Easing, CurvesAreFoundByTheNamesCallersUse) {
  for (const NamedEasing& curve : easingCurves) EXPECT_EQ(easingNamed(curve.name), curve.easing);
  EXPECT_EQ(easingNamed("outQuad"), Easing::outQuad);
  // Lookup is case-sensitive, and an unknown or empty name gives nullopt rather than a default
  // curve.
  EXPECT_EQ(easingNamed("OutQuad"), std::nullopt);
  EXPECT_EQ(easingNamed(""), std::nullopt);
}

TEST(Easing, ThePlatformTweensMoveAlongTheSameCurves) {
  for (Easing easing : {Easing::outBounce, Easing::inOutBack, Easing::outElastic}) {
    SCOPED_TRACE(nameOf(easing));
    Group stage;
    Rect* r = stage.add<Rect>(10.0f, 10.0f);
    r->setX(10);
    Tweens tweens;
    // The handle is named because dropping it would cancel the tween. The target 60 is absolute,
    // so starting from 10 it matches the change of 50 passed to easeValue().
    const TaskHandle tween = tweens.to(*r, {{Property::x, 60}}, {400, 0, easing});
    tweens.step(60);
    EXPECT_NEAR(r->x(), easeValue(easing, 60, 10, 50, 400), 1e-4);
    // step() takes the time since the last step: 60 + 270 = 330.
    tweens.step(270);
    EXPECT_NEAR(r->x(), easeValue(easing, 330, 10, 50, 400), 1e-4);
  }
}

}  // namespace
}  // namespace tiltwick::engine
