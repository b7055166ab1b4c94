#pragma once
// The earlier title screen's tween manager: starts tweens of display objects on the engine's
// tweens and cancels every one it has running, in one call, and no one else's. A tween given no
// curve moves at an even pace; a second tween of a property that one already moves wins over it
// (the engine's rule), and the step that ends a tween sets its end values exactly.
#include <utility>
#include <vector>

#include "engine/timing/scope.h"

namespace tiltwick::screens {

class TweenManager {
 public:
  explicit TweenManager(const engine::Schedulers& schedulers) : scope_(schedulers) {}

  engine::TaskRef to(engine::DisplayObject& target, std::vector<std::pair<engine::Property, float>> endValues,
                     engine::TweenOptions options) {
    return scope_.tween(target, std::move(endValues), std::move(options));
  }
  void cancelAll() { scope_.cancelTweens(); }
  std::size_t runningCount() const { return scope_.activeCount(); }

 private:
  engine::Scope scope_;
};

}  // namespace tiltwick::screens
