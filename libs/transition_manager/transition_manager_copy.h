#pragma once
// The pausable manager in place of the tween library: a fresh manager is made, put in the slot
// and returned. From then on whoever reaches the library through the slot gets this manager and
// only its eight operations; tweens the platform started before stay with the platform.
#include <memory>

#include "libs/transition_manager/tween_library.h"

namespace tiltwick::libs {

class PausableTweenLibrary final : public TweenLibrary {
 public:
  PausableTweenLibrary(engine::FrameEvents& frameEvents, TransitionManager::Clock clockMs,
                       engine::LogLine console)
      : manager_(frameEvents, std::move(clockMs), std::move(console)) {}

  TweenRef to(std::shared_ptr<TweenTarget> target, const TweenParams& params) override {
    return manager_.to(std::move(target), params);
  }
  TweenRef from(std::shared_ptr<TweenTarget> target, TweenParams& params) override {
    return manager_.from(std::move(target), params);
  }
  void cancel(TweenRef tween) override { manager_.cancel(tween); }
  void cancelAll() override { manager_.cancelAll(); }
  bool pause(TweenRef tween) override { manager_.pause(tween); return true; }
  bool resume(TweenRef tween) override { manager_.resume(tween); return true; }
  bool pauseAll() override { manager_.pauseAll(); return true; }
  bool resumeAll() override { manager_.resumeAll(); return true; }

  TransitionManager& manager() { return manager_; }

 private:
  TransitionManager manager_;
};

std::shared_ptr<PausableTweenLibrary> loadTransitionManagerCopy(TweenLibrarySlot& slot,
                                                                engine::FrameEvents& frameEvents,
                                                                TransitionManager::Clock clockMs,
                                                                engine::LogLine console);

}  // namespace tiltwick::libs
