#pragma once
// What the earlier title screen loads at its first entry and keeps for the rest of the run: its
// tween manager and a second FrameTimer facility, with a registry of its own that counts the
// engine's frames. Cancelling all of the second registry leaves the engine's own untouched.
#include <memory>

#include "engine/core/engine.h"
#include "engine/timing/frame_timers.h"
#include "screens/earlier_title/tween_manager.h"

namespace tiltwick::screens {

class EarlierTitlePackages {
 public:
  // Loads both the first time; later calls find them loaded. `engine` must outlive them.
  void load(engine::Engine& engine);
  bool isLoaded() const { return loaded_ != nullptr; }
  // Both only once loaded.
  TweenManager& tweenManager() { return loaded_->tweenManager; }
  engine::FrameTimers& frameTimers() { return loaded_->frameTimers; }

 private:
  struct Loaded {
    explicit Loaded(engine::Engine& engine);
    TweenManager tweenManager;
    engine::FrameTimers frameTimers;
    engine::TaskHandle ticking;  // the second registry's turn in every frame
  };
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace tiltwick::screens
