/*
 * Puts single values on a target and, building on that, exchanges a target's current state with
 * the one held in params.
 */
#include "libs/transition_manager/tween_target.h"

namespace tiltwick::libs {

void putTweenValue(TweenTarget& target, TweenProperty property, double value) {
  const std::optional<double> current = target.get(property);
  if (!current) return;
  switch (property) {
    case TweenProperty::x: target.moveBy(value - *current, 0); break;
    case TweenProperty::y: target.moveBy(0, value - *current); break;
    case TweenProperty::rotation: target.rotateBy(value - *current); break;
    default: target.set(property, value); break;
  }
}

void reverseTowardsParams(TweenTarget& target, TweenParams& params) {
  for (TweenProperty property : tweenProperties) {
    std::optional<double>& given = params.values[property];
    // Read before the put below changes it, since the absolute branch stores it as the way back.
    const std::optional<double> current = target.get(property);
    if (!given || !current) continue;
    if (params.delta) {
      // With x at 100 and an offset of 30, x jumps to 130 and the offset becomes -30.
      putTweenValue(target, property, *current + *given);
      given = -*given;
    } else {
      putTweenValue(target, property, *given);
      given = current;
    }
  }
}

}  // namespace tiltwick::libs
