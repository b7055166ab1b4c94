#pragma once
// The scene manager: scenes registered by name, each entry building its scene afresh, changes
// applied at one safe point at the end of a frame, with or without a crossfade.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/log_line.h"
#include "engine/display/display_object.h"
#include "engine/display/watch.h"
#include "engine/scene/scene.h"
#include "engine/timing/tweens.h"

namespace tiltwick::engine {

enum class Effect { none, crossfade };

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  using EventHook = std::function<void(const std::string& event)>;
  // The picture files a scene shows, so that they can be decoded before it is entered; asked
  // for only when needed, so a scene's list is made without building the scene.
  using PictureList = std::function<std::vector<std::string>()>;

  // Both views fade at once, the old one out and the new one in, over this time.
  static constexpr double crossfadeMs = 400;

  // managerView holds the scenes' views; it and tweens must outlive the manager's last
  // applyPending(). Lines go to `log` (unknown scene names, factories that make nothing).
  SceneManager(Group& managerView, Tweens& tweens, LogLine log = standardErrorLog());
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  // Destroys the views and the scenes without calling clean(): the program is ending.
  ~SceneManager();

  // A second registration under the same name replaces the first.
  void registerScene(std::string name, Factory factory, PictureList pictures = {});
  // The pictures registered with the scene; none for an unknown name or a scene that gave none.
  std::vector<std::string> picturesOf(const std::string& name) const;
  bool has(const std::string& name) const;
  // Every registered name, in alphabetical order.
  std::vector<std::string> names() const;

  // Asks for a change; it happens at the next applyPending(), so the asking handler runs on to
  // its end. An unknown name is logged and asks nothing. Only the first request between two
  // applyPending() calls counts: a leave has already been prepared for that target, and later
  // requests in the same frame (a second button released, say) are dropped.
  void gotoScene(std::string name, Effect effect = Effect::none);
  bool hasPending() const { return pending_.has_value(); }

  // The engine calls this at the end of every frame. It ends a crossfade whose time is over
  // (clean, then removal of the old scene), then applies the pending request, if any: the new
  // scene is built (its constructor runs its entry steps) and its view goes on top of the
  // manager's view; with no effect, or for the first scene whatever the effect, the old scene is
  // cleaned and removed at once; with crossfade, when the fade is over. A request made during a
  // crossfade first ends it at once. Requests made while this runs wait for the next call.
  void applyPending();

  // True from the start of a crossfade until the old scene is removed; input is off meanwhile.
  bool inTransition() const { return leaving_.scene != nullptr; }
  // The newest scene entered (during a crossfade, the one fading in), or nullptr before the first.
  Scene* current() { return current_.scene.get(); }
  const Scene* current() const { return current_.scene.get(); }
  const std::string& currentName() const { return current_.name; }
  // How many scenes have been entered so far; it changes whenever a new scene's view is shown.
  std::uint64_t entryCount() const { return entries_; }

  // Told "enter NAME" once a scene is built and shown, "clean NAME" just before its clean() and
  // "remove NAME" once its view is gone and it is destroyed.
  void onSceneEvent(EventHook hook) { hook_ = std::move(hook); }

 private:
  struct Request {
    std::string name;
    Effect effect;
  };
  struct Shown {
    std::string name;
    std::unique_ptr<Scene> scene;
    Watch<Group> view;
  };

  void enter(const Request& request);
  void startCrossfade();
  void finishTransition();
  void retire(Shown shown);
  void tell(const std::string& event);

  Group& managerView_;
  Tweens& tweens_;
  LogLine log_;
  struct Registered {
    Factory factory;
    PictureList pictures;
  };
  std::map<std::string, Registered> factories_;
  std::optional<Request> pending_;
  Shown current_;
  Shown leaving_;
  TaskHandle fadeIn_, fadeOut_;
  // Shared with the fade's callback, which may outlive the manager inside the tween list.
  std::shared_ptr<bool> fadeDone_ = std::make_shared<bool>(false);
  EventHook hook_;
  std::uint64_t entries_ = 0;
};

}  // namespace tiltwick::engine
