#pragma once
// The platform's tweens behind the library interface: display objects only, the properties the
// platform moves (x, y, rotation, alpha and the scales), a curve by name, time, delay and
// onComplete. They cannot be paused, and have no onStart or onFrac.
#include <cstdint>
#include <map>

#include "engine/timing/tweens.h"
#include "libs/transition_manager/tween_library.h"

namespace tiltwick::libs {

class PlatformTweenLibrary final : public TweenLibrary {
 public:
  // The tweens must outlive this object.
  explicit PlatformTweenLibrary(engine::Tweens& tweens) : tweens_(tweens) {}

  // A target that is not a display object gets an empty reference.
  TweenRef to(std::shared_ptr<TweenTarget> target, const TweenParams& params) override;
  TweenRef from(std::shared_ptr<TweenTarget> target, TweenParams& params) override;
  void cancel(TweenRef tween) override;
  void cancelAll() override;
  bool pause(TweenRef) override { return false; }
  bool resume(TweenRef) override { return false; }
  bool pauseAll() override { return false; }
  bool resumeAll() override { return false; }

 private:
  engine::Tweens& tweens_;
  // The platform cancels a tween whose handle is dropped: ours are kept here until cancelled.
  std::map<std::uint64_t, engine::TaskHandle> running_;
  std::uint64_t nextId_ = 1;
};

}  // namespace tiltwick::libs
