#pragma once
// Easing curves: progress through a tween's time (0..1) → fraction of the way to the end values.

namespace tiltwick::engine {

enum class Easing { linear, inQuad, outQuad, inOutQuad };

// t is clamped to 0..1; every curve gives 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

}  // namespace tiltwick::engine
