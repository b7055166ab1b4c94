/*
 * Schedules work in the engine's registries and keeps the returned handles, so that one owner's
 * tasks can be cancelled together. The scheduling methods pass their handle through keep(), which
 * gives the caller only a TaskRef while ownership stays in the list. The cancelling methods take
 * handles off the list before letting them go, since destroying a callback may call back into the
 * scope.
 */
#include "engine/timing/scope.h"

#include <algorithm>
#include <stdexcept>

namespace tiltwick::engine {

namespace {
constexpr std::size_t kFirstPruneAt = 16;

// Cancels newest first, after the tasks have left the list, so a destructor that schedules
// through the scope adds to a list nobody is walking.
template <class List>
void cancelNewestFirst(List taken) {
  while (!taken.empty()) taken.pop_back();
}
}  // namespace

const Schedulers& Scope::registries() const {
  if (!schedulers_) throw std::logic_error("scheduled through a scope made without the engine's registries");
  return *schedulers_;
}

TaskRef Scope::keep(Kind kind, TaskHandle handle) {
  // Sweeping out inactive handles only at a threshold, then doubling it, keeps sweeps rare: if 10
  // of 16 are still active, the next sweep waits for 20.
  if (kept_.size() >= pruneAt_) {
    std::erase_if(kept_, [](const Kept& k) { return !k.handle.isActive(); });
    pruneAt_ = std::max(kFirstPruneAt, 2 * kept_.size());
  }
  // Taken before the move below empties the handle.
  TaskRef ref = handle.ref();
  kept_.push_back({kind, std::move(handle)});
  return ref;
}

TaskRef Scope::after(double delayMs, std::function<void()> call, int iterations) {
  return keep(Kind::timer, registries().timers.performWithDelay(delayMs, std::move(call), iterations));
}

TaskRef Scope::frameTimer(double seconds, std::function<void()> call, int repeats) {
  return keep(Kind::frameTimer, registries().frameTimers.schedule(seconds, std::move(call), repeats));
}

TaskRef Scope::everyFrame(FrameEvents::Listener listener) {
  return keep(Kind::frameListener, registries().frameEvents.addListener(std::move(listener)));
}

TaskRef Scope::tween(DisplayObject& target, std::vector<std::pair<Property, float>> endValues,
                     TweenOptions options) {
  return keep(Kind::tween, registries().tweens.to(target, std::move(endValues), std::move(options)));
}

TaskRef Scope::onSystemEvent(SystemEventListener listener) {
  return keep(Kind::systemListener, registries().device.addSystemEventListener(std::move(listener)));
}

void Scope::cancelAll() { cancelNewestFirst(std::exchange(kept_, {})); }

void Scope::cancel(TaskRef& task) {
  const auto kept =
      std::find_if(kept_.begin(), kept_.end(), [&task](const Kept& k) { return k.handle.ref().sameTask(task); });
  // Cleared only after the search, which compares against it, and also when nothing matched.
  task = {};
  if (kept == kept_.end()) return;
  // Off the list before it is cancelled, as cancelNewestFirst does.
  TaskHandle handle = std::move(kept->handle);
  kept_.erase(kept);
  handle.reset();
}

void Scope::cancelKind(Kind kind) {
  std::vector<Kept> taken;
  std::vector<Kept> others;
  // Both lists keep the oldest-first order, which popping from the back relies on.
  for (Kept& k : kept_) (k.kind == kind ? taken : others).push_back(std::move(k));
  kept_ = std::move(others);
  cancelNewestFirst(std::move(taken));
}

std::size_t Scope::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(kept_.begin(), kept_.end(), [](const Kept& k) { return k.handle.isActive(); }));
}

}  // namespace tiltwick::engine
