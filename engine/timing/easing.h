#pragma once
// Easing curves: Robert Penner's equations with their usual constants (Back overshoot 1.70158,
// ×1.525 in and out; Elastic period 0.3 of the time, 0.45 in and out, amplitude the change,
// phase a quarter period; Bounce breakpoints at 1, 2 and 2.5 of 2.75, factor 7.5625).
#include <array>
#include <optional>
#include <string_view>

namespace tiltwick::engine {

enum class Easing {
  linear,
  inQuad, outQuad, inOutQuad,
  inCubic, outCubic, inOutCubic,
  inQuart, outQuart, inOutQuart,
  inQuint, outQuint, inOutQuint,
  inExpo, outExpo, inOutExpo,
  inSine, outSine, inOutSine,
  inCirc, outCirc, inOutCirc,
  inElastic, outElastic, inOutElastic,
  inBack, outBack, inOutBack,
  inBounce, outBounce, inOutBounce,
};

// The value at time t of a curve from start over change in duration (t and duration in one
// unit). Not clamped: Back and Elastic overshoot. A zero change stays at the start.
double easeValue(Easing easing, double t, double start, double change, double duration);

// Progress through a tween's time (clamped to 0..1) → fraction of the way to the end values;
// every curve gives 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

struct NamedEasing {
  std::string_view name;  // as callers spell it: "outQuad"
  Easing easing;
};
extern const std::array<NamedEasing, 31> easingCurves;

// None for a name that is no curve.
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace tiltwick::engine
