/*
 * Runs tweens from frame events, with one shared record and one frame listener per tween. Starting
 * a tween captures start and end values, each frame adds elapsed time and writes eased values, and
 * reaching the full time writes the exact ends, runs the callbacks and cancels the record.
 * Callbacks may start, pause or cancel tweens while a step is running, so records are held by
 * shared pointers and callbacks are moved or copied before they are called. References carry the
 * manager's address and an id, and one that matches no listed record is ignored.
 */
#include "libs/transition_manager/transition_manager.h"

#include <algorithm>

#include "libs/transition_manager/display_object_target.h"

namespace tiltwick::libs {

namespace {

constexpr double defaultTimeMs = 500;

// Called from a copy, so that whatever the callback does to the record cannot pull it away.
void call(const TweenCallback& callback, TweenTarget& target) {
  if (!callback) return;
  const TweenCallback copy = callback;
  copy(target);
}

}  // namespace

TransitionManager::TransitionManager(engine::FrameEvents& frameEvents, Clock clockMs,
                                     engine::LogLine console)
    : frameEvents_(frameEvents), clockMs_(std::move(clockMs)), console_(std::move(console)) {}

TransitionManager::~TransitionManager() {
  // The listeners capture this manager, so none may stay subscribed after it is gone.
  for (const Record& tween : activeTweens_) unsubscribe(*tween);
}

TweenRef TransitionManager::to(std::shared_ptr<TweenTarget> target, const TweenParams& params) {
  if (!target) return {};
  auto tween = std::make_shared<PausableTween>();
  tween->id = nextId_++;
  for (TweenProperty property : tweenProperties) {
    const std::optional<double> given = params.values[property];
    // Start values are read at creation, not when the delay ends. For delta, x at 100 with a given
    // 20 stores start 100, end 120 and change 20.
    const std::optional<double> start = target->get(property);
    if (!given || !start) continue;  // not asked for, or the target has no such property
    const double end = params.delta ? *start + *given : *given;
    tween->channels.push_back({property, *start, end, end - *start});
  }
  tween->transition = engine::easingNamed(params.transition).value_or(engine::Easing::linear);
  tween->time = params.time.value_or(defaultTimeMs);
  tween->delay = params.delay.value_or(0);
  tween->onStart = params.onStart;
  tween->onComplete = params.onComplete;
  tween->onFrac = params.onFrac;
  // The first frame subtracts this from its own event time, so the clock must use the same time
  // base as the frame events.
  tween->prevTime = clockMs_();
  tween->obj = std::move(target);

  // The record owns its listener, so a strong pointer captured here would form a cycle and keep
  // the record alive.
  const std::weak_ptr<PausableTween> weak = tween;
  tween->frameListener = frameEvents_.addListener([this, weak](const engine::FrameEvent& event) {
    if (const Record record = weak.lock()) stepTween(record, event.timeMs);
  });
  activeTweens_.push_back(tween);
  return {this, tween->id};
}

TweenRef TransitionManager::to(engine::DisplayObject* target, const TweenParams& params) {
  return to(DisplayObjectTarget::of(target), params);
}

TweenRef TransitionManager::from(std::shared_ptr<TweenTarget> target, TweenParams& params) {
  if (!target) return {};
  reverseTowardsParams(*target, params);
  return to(std::move(target), params);
}

TweenRef TransitionManager::from(engine::DisplayObject* target, TweenParams& params) {
  return from(DisplayObjectTarget::of(target), params);
}

std::vector<TransitionManager::Record>::iterator TransitionManager::findNewestFirst(TweenRef tween) {
  if (tween.library != this || !tween) return activeTweens_.end();
  const auto found = std::find_if(activeTweens_.rbegin(), activeTweens_.rend(),
                                  [&](const Record& r) { return r->id == tween.id; });
  // A reverse iterator's base lies one past its element, hence the step back: with a match at
  // index 1, base points to index 2 and prev returns to 1.
  return found == activeTweens_.rend() ? activeTweens_.end() : std::prev(found.base());
}

void TransitionManager::unsubscribe(PausableTween& tween) { tween.frameListener.reset(); }

void TransitionManager::cancel(TweenRef tween) {
  const auto found = findNewestFirst(tween);
  if (found == activeTweens_.end()) return;
  const Record record = *found;  // freed only once it is out of the list and unsubscribed
  unsubscribe(*record);
  activeTweens_.erase(found);
}

// A paused record keeps its listener, and stepTween goes on updating its prevTime. A tween paused
// at 200 ms for three seconds therefore resumes from 200 instead of jumping ahead.
void TransitionManager::pause(TweenRef tween) {
  if (auto found = findNewestFirst(tween); found != activeTweens_.end()) (*found)->active = false;
}

void TransitionManager::resume(TweenRef tween) {
  if (auto found = findNewestFirst(tween); found != activeTweens_.end()) (*found)->active = true;
}

void TransitionManager::cancelAll() {
  if (activeTweens_.empty()) return;
  // The list is emptied before anything is unsubscribed, while the local vector keeps the records
  // alive until the end.
  const std::vector<Record> cancelled = std::move(activeTweens_);
  activeTweens_ = {};
  for (auto it = cancelled.rbegin(); it != cancelled.rend(); ++it) unsubscribe(**it);
}

void TransitionManager::pauseAll() {
  for (auto it = activeTweens_.rbegin(); it != activeTweens_.rend(); ++it) (*it)->active = false;
}

void TransitionManager::resumeAll() {
  for (auto it = activeTweens_.rbegin(); it != activeTweens_.rend(); ++it) (*it)->active = true;
}

// The pointer is borrowed; it may dangle once the tween completes or is cancelled.
const PausableTween* TransitionManager::find(TweenRef tween) const {
  if (tween.library != this || !tween) return nullptr;
  for (const Record& r : activeTweens_)
    if (r->id == tween.id) return r.get();
  return nullptr;
}

void TransitionManager::complete(PausableTween& tween) {
  // Writes the stored end values rather than eased ones, so a late last frame cannot overshoot.
  for (const PausableTween::Channel& c : tween.channels) putTweenValue(*tween.obj, c.property, c.end);
  // A listener that already fired was reset in stepTween and is absent here. One whose fraction
  // was jumped over by a long frame still gets its call, before onComplete; a fraction above 1
  // never fires.
  if (tween.onFrac && tween.onFrac->fraction <= 1) call(tween.onFrac->listener, *tween.obj);
  call(tween.onComplete, *tween.obj);
  // Comes last, so onComplete still finds the tween in the list. If a callback has cancelled it
  // already, this does nothing.
  cancel({this, tween.id});
}

void TransitionManager::stepTween(const Record& record, double frameTimeMs) {
  PausableTween& tween = *record;  // `record` keeps it alive whatever the callbacks do
  if (tween.active) {
    // Runs on the first active frame, even while a delay is still pending. Moving the callback out
    // and clearing the member makes it run once.
    if (tween.onStart) {
      const TweenCallback onStart = std::move(tween.onStart);
      tween.onStart = nullptr;
      onStart(*tween.obj);
    }
    tween.timePassed += (frameTimeMs - tween.prevTime) * tween.timeScale;
    // A destroyed target ends the tween without onFrac or onComplete.
    if (!tween.obj->isPresent()) {
      if (console_) console_(missingTargetWarning);
      cancel({this, tween.id});
      return;
    }
    // Passed time includes the delay: with delay 200 and time 500, 450 ms passed gives t = 250,
    // halfway. While t is not above 0, no values are written.
    const double t = tween.timePassed - tween.delay;
    if (t > 0) {
      // A time of 0 completes here too, before any curve is evaluated.
      if (t >= tween.time) {
        complete(tween);
        return;
      }
      // Here t is above 0 and below the tween's time, so the division cannot be by zero. With time
      // 500 and fraction 0.5, the first frame at 250 ms or later fires the listener.
      if (tween.onFrac && t / tween.time >= tween.onFrac->fraction) {
        const TweenCallback listener = std::move(tween.onFrac->listener);
        // Cleared before the call, so the listener cannot fire again on later frames or at
        // completion.
        tween.onFrac.reset();
        if (listener) listener(*tween.obj);
      }
      for (const PausableTween::Channel& c : tween.channels)
        putTweenValue(*tween.obj, c.property, engine::easeValue(tween.transition, t, c.start, c.change, tween.time));
    }
  }
  // Also reached while paused or waiting out the delay, so each step measures only the time since
  // the previous frame.
  tween.prevTime = frameTimeMs;
}

}  // namespace tiltwick::libs
