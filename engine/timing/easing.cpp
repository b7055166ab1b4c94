/*
 * Computes the value of an animation at time t, where b is the start value, c the total change and
 * d the duration. Apart from rounding, the curves run from b at t = 0 to b + c at t = d, and
 * differ in the path between. easeValue() holds the formulas and leaves the longer ones to the
 * helpers above it; ease() is the same on a 0 to 1 scale, and easingNamed() turns a name into a
 * curve through the table. d must not be 0, since the formulas divide by it.
 */
#include "engine/timing/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tiltwick::engine {

namespace {

using std::numbers::pi;

// With this value outBack climbs to about b + 1.1c before it settles at b + c.
constexpr double backOvershoot = 1.70158;
// Each half of inOutBack covers only half the change, so the larger factor, about 2.595, keeps its
// overshoot near a tenth of c.
constexpr double backInOutFactor = 1.525;
// Length of one swing as a share of the duration.
constexpr double elasticPeriod = 0.3;
constexpr double elasticInOutPeriod = 0.45;

// Four parabolic arcs. As 7.5625 is 2.75 squared, the first arc reaches c exactly at 1/2.75; the
// later ones dip to 0.75, 0.9375 and 0.984375 of c. For t = 0.5, b = 0, c = d = 1, the second arc
// gives 7.5625 * 0.04545² + 0.75, about 0.7656.
double outBounce(double t, double b, double c, double d) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + 0.75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + 0.9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + 0.984375) + b;
}

// outBounce played backwards and turned over: at t = 0 it subtracts the full c and leaves b.
double inBounce(double t, double b, double c, double d) { return c - outBounce(d - t, 0, c, d) + b; }

double inElastic(double t, double b, double c, double d) {
  // The formula would miss b by about 0.0005c here, so the start is returned exactly.
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  // A quarter-period shift puts the sine at -1 when t reaches the end, which makes the result b +
  // c.
  const double p = d * elasticPeriod, a = c, s = p / 4;
  t -= 1;
  return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * pi) / p)) + b;
}

double outElastic(double t, double b, double c, double d) {
  if (t == 0) return b;
  t /= d;
  if (t == 1) return b + c;
  const double p = d * elasticPeriod, a = c, s = p / 4;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * pi) / p) + c + b;
}

double inOutElastic(double t, double b, double c, double d) {
  if (t == 0) return b;
  // t now runs from 0 to 2, which is why the end test compares with 2.
  t /= d / 2;
  if (t == 2) return b + c;
  const double p = d * elasticInOutPeriod, a = c, s = p / 4;
  t -= 1;
  // Both branches give b + c/2 at the middle, so the halves join without a jump.
  if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * pi) / p)) + b;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * pi) / p) * 0.5 + c + b;
}

}  // namespace

// t is not clamped here. Outside 0 to d the circ curves can take the root of a negative number and
// return NaN.
double easeValue(Easing easing, double t, double b, double c, double d) {
  const double s = backOvershoot;
  switch (easing) {
    case Easing::linear: return c * t / d + b;

    case Easing::inQuad: t /= d; return c * t * t + b;
    case Easing::outQuad: t /= d; return -c * t * (t - 2) + b;
    case Easing::inOutQuad:
      // The in-out curves of this form scale t to 0..2 and switch formula at 1. With b = 0, c =
      // 100, d = 2 and t = 1.5, t becomes 0.5 below and the result is 87.5.
      t /= d / 2;
      if (t < 1) return c / 2 * t * t + b;
      t -= 1;
      return -c / 2 * (t * (t - 2) - 1) + b;

    case Easing::inCubic: t /= d; return c * t * t * t + b;
    // t is moved to -1..0, so the cube rises from -1 to 0 and adding 1 gives 0 to 1.
    case Easing::outCubic: t = t / d - 1; return c * (t * t * t + 1) + b;
    case Easing::inOutCubic:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t + b;
      t -= 2;
      return c / 2 * (t * t * t + 2) + b;

    case Easing::inQuart: t /= d; return c * t * t * t * t + b;
    // An even power loses the sign of the shifted t, hence the -c and the -1 where the cubic has
    // plus signs.
    case Easing::outQuart: t = t / d - 1; return -c * (t * t * t * t - 1) + b;
    case Easing::inOutQuart:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t * t + b;
      t -= 2;
      return -c / 2 * (t * t * t * t - 2) + b;

    case Easing::inQuint: t /= d; return c * t * t * t * t * t + b;
    case Easing::outQuint: t = t / d - 1; return c * (t * t * t * t * t + 1) + b;
    case Easing::inOutQuint:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t * t * t + b;
      t -= 2;
      return c / 2 * (t * t * t * t * t + 2) + b;

    // The power is 2^-10 at t = 0, not 0, so the start needs its own case; outExpo has the same
    // gap at its end.
    case Easing::inExpo: return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
    case Easing::outExpo: return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
    case Easing::inOutExpo:
      if (t == 0) return b;
      if (t == d) return b + c;
      t /= d / 2;
      if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
      t -= 1;
      return c / 2 * (-std::pow(2, -10 * t) + 2) + b;

    case Easing::inSine: return -c * std::cos(t / d * (pi / 2)) + c + b;
    case Easing::outSine: return c * std::sin(t / d * (pi / 2)) + b;
    case Easing::inOutSine: return -c / 2 * (std::cos(pi * t / d) - 1) + b;

    case Easing::inCirc: t /= d; return -c * (std::sqrt(1 - t * t) - 1) + b;
    case Easing::outCirc: t = t / d - 1; return c * std::sqrt(1 - t * t) + b;
    case Easing::inOutCirc:
      t /= d / 2;
      if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
      t -= 2;
      return c / 2 * (std::sqrt(1 - t * t) + 1) + b;

    case Easing::inElastic: return inElastic(t, b, c, d);
    case Easing::outElastic: return outElastic(t, b, c, d);
    case Easing::inOutElastic: return inOutElastic(t, b, c, d);

    case Easing::inBack: t /= d; return c * t * t * ((s + 1) * t - s) + b;
    case Easing::outBack: t = t / d - 1; return c * (t * t * ((s + 1) * t + s) + 1) + b;
    case Easing::inOutBack: {
      const double k = s * backInOutFactor;
      t /= d / 2;
      if (t < 1) return c / 2 * (t * t * ((k + 1) * t - k)) + b;
      t -= 2;
      return c / 2 * (t * t * ((k + 1) * t + k) + 2) + b;
    }

    case Easing::inBounce: return inBounce(t, b, c, d);
    case Easing::outBounce: return outBounce(t, b, c, d);
    case Easing::inOutBounce:
      // b is passed as 0 and added after the halving; passed in directly, it would be halved too.
      if (t < d / 2) return inBounce(t * 2, 0, c, d) * 0.5 + b;
      return outBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
  }
  // Reached only by a value that is none of the enumerators; it then moves linearly.
  return c * t / d + b;
}

// A t of 1.3 counts as 1 and a negative one as 0.
double ease(Easing easing, double t) { return easeValue(easing, std::clamp(t, 0.0, 1.0), 0, 1, 1); }

// A new curve needs an entry here, with the array size raised, besides its case in easeValue();
// without the entry its name is not found.
const std::array<NamedEasing, 31> easingCurves{{
    {"linear", Easing::linear},
    {"inQuad", Easing::inQuad},       {"outQuad", Easing::outQuad},       {"inOutQuad", Easing::inOutQuad},
    {"inCubic", Easing::inCubic},     {"outCubic", Easing::outCubic},     {"inOutCubic", Easing::inOutCubic},
    {"inQuart", Easing::inQuart},     {"outQuart", Easing::outQuart},     {"inOutQuart", Easing::inOutQuart},
    {"inQuint", Easing::inQuint},     {"outQuint", Easing::outQuint},     {"inOutQuint", Easing::inOutQuint},
    {"inExpo", Easing::inExpo},       {"outExpo", Easing::outExpo},       {"inOutExpo", Easing::inOutExpo},
    {"inSine", Easing::inSine},       {"outSine", Easing::outSine},       {"inOutSine", Easing::inOutSine},
    {"inCirc", Easing::inCirc},       {"outCirc", Easing::outCirc},       {"inOutCirc", Easing::inOutCirc},
    {"inElastic", Easing::inElastic}, {"outElastic", Easing::outElastic}, {"inOutElastic", Easing::inOutElastic},
    {"inBack", Easing::inBack},       {"outBack", Easing::outBack},       {"inOutBack", Easing::inOutBack},
    {"inBounce", Easing::inBounce},   {"outBounce", Easing::outBounce},   {"inOutBounce", Easing::inOutBounce},
}};

std::optional<Easing> easingNamed(std::string_view name) {
  // The match is exact, including case: "inquad" finds nothing.
  for (const NamedEasing& curve : easingCurves)
    if (curve.name == name) return curve.easing;
  return std::nullopt;
}

}  // namespace tiltwick::engine
