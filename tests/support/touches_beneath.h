#pragma once
// A full-screen layer at the back of the stage that logs every touch phase reaching it, for tests of
// overlays that must (or must not) let touches through.
#include <vector>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"

namespace tiltwick::testing {

class TouchesBeneath {
 public:
  explicit TouchesBeneath(engine::Engine& engine) {
    layer_ = engine.stage().root().add<engine::Rect>(768.0f, 1136.0f);
    layer_->setPosition(300, 512);
    layer_->setTouchListener([this](engine::TouchEvent& e) {
      phases_.push_back(e.phase);
      return true;
    });
  }
  const std::vector<engine::TouchPhase>& phases() const { return phases_; }
  std::size_t size() const { return phases_.size(); }
  bool empty() const { return phases_.empty(); }
  void clear() { phases_.clear(); }

 private:
  engine::Rect* layer_;
  std::vector<engine::TouchPhase> phases_;
};

}  // namespace tiltwick::testing
