#pragma once
// A Scope: what one owner (a scene, a component) has scheduled, kept so that it can be cancelled
// in one call, by kind or all at once, and is cancelled when the scope goes. Every scene has one
// (Scene::scope()); a component that must cancel its own work apart makes its own.
//
// A call scheduled through a scope may use the scope while it runs: cancel its own kind or all
// (the running call finishes first; the others cancelled are not called), or schedule more,
// which the cancel already under way does not reach.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/device/device.h"
#include "engine/timing/frame_events.h"
#include "engine/timing/frame_timers.h"
#include "engine/timing/timers.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {

// The registries a scope schedules in: the engine's own (Engine::schedulers()).
struct Schedulers {
  FrameEvents& frameEvents;
  FrameTimers& frameTimers;
  Timers& timers;
  Tweens& tweens;
  Device& device;
};

class Scope {
 public:
  // A scope with no registries: anything scheduled through it throws std::logic_error.
  Scope() = default;
  explicit Scope(const Schedulers& schedulers) : schedulers_(schedulers) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { cancelAll(); }

  // A millisecond timer (Timers::performWithDelay).
  TaskRef after(double delayMs, std::function<void()> call, int iterations = 1);
  // A FrameTimer (FrameTimers::schedule): whole frames, 30 a second.
  TaskRef frameTimer(double seconds, std::function<void()> call, int repeats = 1);
  // A per-frame listener (FrameEvents::addListener).
  TaskRef everyFrame(FrameEvents::Listener listener);
  TaskRef tween(DisplayObject& target, std::vector<std::pair<Property, float>> endValues, TweenOptions options);
  TaskRef onSystemEvent(SystemEventListener listener);

  // Each cancels, newest first, what this scope made of one kind, and nothing of anyone else's.
  void cancelTimers() { cancelKind(Kind::timer); }
  void cancelFrameTimers() { cancelKind(Kind::frameTimer); }
  void cancelFrameListeners() { cancelKind(Kind::frameListener); }
  void cancelTweens() { cancelKind(Kind::tween); }
  void cancelSystemListeners() { cancelKind(Kind::systemListener); }
  // Everything this scope made, newest first.
  void cancelAll();
  // One task this scope made, which it then forgets; `task` is left empty. A task this scope did
  // not make is not cancelled.
  void cancel(TaskRef& task);

  // How many of the tasks made here are still scheduled.
  std::size_t activeCount() const;

 private:
  enum class Kind { timer, frameTimer, frameListener, tween, systemListener };
  struct Kept {
    Kind kind;
    TaskHandle handle;
  };
  const Schedulers& registries() const;
  TaskRef keep(Kind kind, TaskHandle handle);
  void cancelKind(Kind kind);

  std::optional<Schedulers> schedulers_;
  std::vector<Kept> kept_;  // oldest first
  std::size_t pruneAt_ = 16;  // finished tasks are dropped from the list when it grows this long
};

}  // namespace tiltwick::engine
