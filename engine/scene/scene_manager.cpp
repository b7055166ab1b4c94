/*
 * Switches scenes in two stages: gotoScene only stores a request, and applyPending later builds
 * the scene through its factory and moves its root group under the manager's view. The old scene
 * is then retired at once, or parked in leaving_ while two alpha tweens run. A scene held in
 * leaving_ is what marks a transition, and both ways out go through retire.
 */
#include "engine/scene/scene_manager.h"

#include <utility>

namespace tiltwick::engine {

SceneManager::SceneManager(Group& managerView, Tweens& tweens, LogLine log)
    : managerView_(managerView), tweens_(tweens), log_(std::move(log)) {}

SceneManager::~SceneManager() {
  // View first, then scene, as in a normal removal: what is attached to the view's objects is
  // told they are gone while the scene that made it still exists.
  for (Shown* shown : {&leaving_, &current_}) {
    if (Group* view = shown->view.get()) view->removeSelf();
    shown->scene.reset();
  }
}

void SceneManager::registerScene(std::string name, Factory factory, PictureList pictures) {
  // Empty factories are refused here, so enter can call whatever it finds in the map.
  if (!factory) return;
  factories_[std::move(name)] = {std::move(factory), std::move(pictures)};
}

std::vector<std::string> SceneManager::picturesOf(const std::string& name) const {
  const auto found = factories_.find(name);
  if (found == factories_.end() || !found->second.pictures) return {};
  return found->second.pictures();
}

bool SceneManager::has(const std::string& name) const { return factories_.count(name) != 0; }

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> all;
  for (const auto& [name, registered] : factories_) all.push_back(name);
  return all;
}

void SceneManager::gotoScene(std::string name, Effect effect) {
  if (!has(name)) {
    if (log_) log_("no scene named '" + name + "'");
    return;
  }
  if (pending_) return;
  pending_ = Request{std::move(name), effect};
}

void SceneManager::applyPending() {
  // The fade also counts as over when its tween is gone early (a cancelAll of the tweens).
  if (inTransition() && (*fadeDone_ || !fadeIn_.isActive())) finishTransition();
  if (!pending_) return;
  const Request request = std::move(*pending_);
  // Cleared before enter runs, so a gotoScene made by the new scene's constructor or by the hook
  // is stored for the next call instead of being dropped.
  pending_.reset();
  // leaving_ holds one scene, so a running fade must end before enter can park another there.
  if (inTransition()) finishTransition();
  enter(request);
}

void SceneManager::enter(const Request& request) {
  auto found = factories_.find(request.name);
  if (found == factories_.end()) {
    if (log_) log_("no scene named '" + request.name + "'");
    return;
  }
  const Factory factory = found->second.factory;  // a copy: the scene's constructor may register scenes
  std::unique_ptr<Scene> scene = factory();
  // Nothing has changed yet at this point, so a failed build leaves the current scene in place.
  if (!scene || !scene->unmountedView_) {
    if (log_) log_("scene '" + request.name + "' could not be made");
    return;
  }
  Group* view = managerView_.insert(std::move(scene->unmountedView_));
  Shown previous = std::exchange(current_, Shown{request.name, std::move(scene), Watch<Group>(view)});
  ++entries_;
  tell("enter " + request.name);

  if (!previous.scene) return;
  if (request.effect == Effect::none) {
    retire(std::move(previous));
    return;
  }
  leaving_ = std::move(previous);
  startCrossfade();
}

void SceneManager::startCrossfade() {
  *fadeDone_ = false;
  Group* incoming = current_.view.get();
  incoming->setAlpha(0);
  // The callback only sets a flag; the old scene is removed by a later applyPending, not from
  // inside the tween. Being linear over 400 ms, the fade has the incoming view at alpha 0.25 after
  // 100 ms.
  TweenOptions fadeIn{crossfadeMs, 0, Easing::linear, [done = fadeDone_] { *done = true; }};
  fadeIn_ = tweens_.to(*incoming, {{Property::alpha, 1.0f}}, std::move(fadeIn));
  if (Group* outgoing = leaving_.view.get()) {
    outgoing->setAlpha(1);
    fadeOut_ = tweens_.to(*outgoing, {{Property::alpha, 0.0f}}, TweenOptions{crossfadeMs});
  }
}

void SceneManager::finishTransition() {
  fadeIn_.reset();
  fadeOut_.reset();
  // A fade cut short would otherwise leave the incoming view partly transparent.
  if (Group* view = current_.view.get()) view->setAlpha(1);
  // leaving_ is emptied first, so inTransition() is already false when the hook and clean() run.
  retire(std::exchange(leaving_, Shown{}));
}

// Needs a non-null scene, which both callers ensure. clean() comes first, while the view may still
// be used.
void SceneManager::retire(Shown shown) {
  tell("clean " + shown.name);
  shown.scene->clean();
  if (Group* view = shown.view.get()) view->removeSelf();
  shown.scene.reset();
  tell("remove " + shown.name);
}

void SceneManager::tell(const std::string& event) {
  if (!hook_) return;
  const EventHook hook = hook_;  // the hook may replace itself
  hook(event);
}

}  // namespace tiltwick::engine
