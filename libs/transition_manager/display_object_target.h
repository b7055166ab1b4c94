#pragma once
// A display object as a tween target: position, rotation, scale and alpha, and the size of a
// rectangle or an image. Display objects have no masks, so the mask properties are lacking.
// Once the object is destroyed the target is gone and every change is ignored.
#include <memory>

#include "engine/display/display_object.h"
#include "engine/display/watch.h"
#include "libs/transition_manager/tween_target.h"

namespace tiltwick::libs {

class DisplayObjectTarget final : public TweenTarget {
 public:
  explicit DisplayObjectTarget(engine::DisplayObject* object) : object_(object) {}
  // None for no object.
  static std::shared_ptr<TweenTarget> of(engine::DisplayObject* object);

  engine::DisplayObject* object() const { return object_.get(); }

  bool isPresent() const override { return object_.get() != nullptr; }
  std::optional<double> get(TweenProperty property) const override;
  void set(TweenProperty property, double value) override;
  void moveBy(double dx, double dy) override;
  void rotateBy(double degrees) override;

 private:
  engine::Watch<engine::DisplayObject> object_;
};

}  // namespace tiltwick::libs
