#include "engine/timing/easing.h"

#include <algorithm>

namespace tiltwick::engine {

double ease(Easing easing, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (easing) {
    case Easing::linear: return t;
    case Easing::inQuad: return t * t;
    case Easing::outQuad: return t * (2 - t);
    case Easing::inOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

}  // namespace tiltwick::engine
