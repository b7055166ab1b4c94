#pragma once
// Tweens that keep a clock each, so they can be paused and resumed one by one or all at once and
// go on where they stopped, and that can call a listener once a share of their time has run.
// Every tween listens to the per-frame event itself from the moment it is made.
//
// Callbacks run inside their tween's step and may call any operation here, their own tween's
// included: a record stays alive until the step that runs it returns, and that step goes on with
// its other sub-steps for the frame (a tween that its own onStart cancelled still sets its values,
// or completes with its callbacks, once more). A tween made in a callback is first stepped by the
// next frame; one cancelled is not stepped again, in this frame or later.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/task_handle.h"
#include "engine/device/log_line.h"
#include "engine/display/display_object.h"
#include "engine/timing/easing.h"
#include "engine/timing/frame_events.h"
#include "libs/transition_manager/tween_target.h"

namespace tiltwick::libs {

// A tween as the caller holds it. Empty when no tween was made; it names the library that made
// it, so another library's operations leave it alone.
struct TweenRef {
  const void* library = nullptr;
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TweenRef&) const = default;
};

struct PausableTween {
  struct Channel {
    TweenProperty property;
    double start;   // the target's value when the tween was made
    double end;
    double change;  // end − start
  };
  std::uint64_t id = 0;
  std::shared_ptr<TweenTarget> obj;
  std::vector<Channel> channels;  // in property order; a property is tweened when it is here
  engine::Easing transition = engine::Easing::linear;
  double time = 500;   // ms from the end of the delay
  double delay = 0;    // ms
  TweenCallback onStart;
  TweenCallback onComplete;
  std::optional<FractionListener> onFrac;
  double timeScale = 1;   // applied to every counted interval; never changed here
  double prevTime = 0;    // stamp of the last frame seen (ms)
  double timePassed = 0;  // counted ms since the tween was made
  bool active = true;
  engine::TaskHandle frameListener;  // the tween's own subscription; dropped when it is gone
};

class TransitionManager {
 public:
  // A millisecond clock on the time base of the frame events' stamps.
  using Clock = std::function<double()>;
  static constexpr const char* missingTargetWarning =
      "Transition Warning: Object Missing. Cancelling transition.";

  // The frame events must outlive the manager; the warning goes to `console`.
  TransitionManager(engine::FrameEvents& frameEvents, Clock clockMs, engine::LogLine console);
  ~TransitionManager();
  TransitionManager(const TransitionManager&) = delete;
  TransitionManager& operator=(const TransitionManager&) = delete;

  // From the target's current values to those of params; nothing moves before the first frame
  // after the delay. No target: an empty reference, nothing made.
  TweenRef to(std::shared_ptr<TweenTarget> target, const TweenParams& params);
  TweenRef to(engine::DisplayObject* target, const TweenParams& params);
  // Puts the target at the values of params at once and tweens it back; params is rewritten
  // to lead back and stays so.
  TweenRef from(std::shared_ptr<TweenTarget> target, TweenParams& params);
  TweenRef from(engine::DisplayObject* target, TweenParams& params);

  // Removes the tween for good: no callback fires, the target keeps its values. A tween that is
  // gone, or that another library made, is left alone.
  void cancel(TweenRef tween);
  void pause(TweenRef tween);
  void resume(TweenRef tween);
  // Every registered tween, newest first.
  void cancelAll();
  void pauseAll();
  void resumeAll();

  // The record of a registered tween; none once it is gone.
  const PausableTween* find(TweenRef tween) const;
  std::size_t size() const { return activeTweens_.size(); }

 private:
  using Record = std::shared_ptr<PausableTween>;
  std::vector<Record>::iterator findNewestFirst(TweenRef tween);
  void stepTween(const Record& tween, double frameTimeMs);
  void complete(PausableTween& tween);
  void unsubscribe(PausableTween& tween);

  engine::FrameEvents& frameEvents_;
  Clock clockMs_;
  engine::LogLine console_;
  std::vector<Record> activeTweens_;  // oldest first
  std::uint64_t nextId_ = 1;
};

}  // namespace tiltwick::libs
