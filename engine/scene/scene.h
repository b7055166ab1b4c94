#pragma once
// A scene: one screen of the game. Its constructor runs its entry steps, building into view();
// clean() releases what it made before the scene manager removes it.
#include <memory>

#include "engine/display/display_object.h"

namespace tiltwick::engine {

class SceneManager;

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // The manager destroys the view before the scene, so the view is gone when this runs. A scene
  // never handed to a manager destroys its view here, after the derived class's members.
  virtual ~Scene();

  // The scene's root group. It exists before the derived constructor runs; the scene manager
  // puts it into its own view once the constructor has finished.
  Group& view() { return *view_; }
  virtual void clean() {}

 private:
  friend class SceneManager;
  std::unique_ptr<Group> unmountedView_;  // owned here until the manager takes it
  Group* view_;
};

}  // namespace tiltwick::engine
