#pragma once
// A scene: one screen of the game. Its constructor runs its entry steps, building into view()
// and scheduling through scope(); clean() releases what it made before the scene manager removes
// it. Whatever is still scheduled through the scope when the scene goes is cancelled then.
#include <memory>

#include "engine/display/display_object.h"
#include "engine/timing/scope.h"

namespace tiltwick::engine {

class SceneManager;

class Scene {
 public:
  // A scene that schedules nothing may skip the registries; its scope() then refuses work.
  Scene();
  explicit Scene(const Schedulers& schedulers);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // The manager destroys the view before the scene, so the view is gone when this runs. A scene
  // never handed to a manager destroys its view here, after the derived class's members.
  virtual ~Scene();

  // The scene's root group. It exists before the derived constructor runs; the scene manager
  // puts it into its own view once the constructor has finished.
  Group& view() { return *view_; }
  // Timers, tweens and listeners this scene owns: `scope().cancelAll()` stops all of them.
  Scope& scope() { return scope_; }
  virtual void clean() {}

 private:
  friend class SceneManager;
  std::unique_ptr<Group> unmountedView_;  // owned here until the manager takes it
  Group* view_;
  Scope scope_;
};

}  // namespace tiltwick::engine
