#pragma once
// A page interlude, "load-levels", "load-levels2" or "load-levels3": black with the loading
// picture for half a second, then a crossfade to its page. It takes no touches and makes no
// sound; removed before its timer fires, it asks for nothing.
#include <string>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/scene/scene.h"

namespace tiltwick::screens {

class PageInterlude : public engine::Scene {
 public:
  static constexpr double kInterludeMs = 500;

  PageInterlude(engine::Engine& engine, std::string targetPage);
  void clean() override;

  bool timerPending() const { return interludeTimer_.isActive(); }

 private:
  void onInterludeTimer();

  engine::Engine& engine_;
  std::string targetPage_;
  engine::Watch<engine::Rect> blackRect_;
  engine::Watch<engine::Image> loadingPicture_;
  engine::TaskRef interludeTimer_;
};

// Registers the interlude of every level page (kPages).
void registerPageInterludes(engine::Engine& engine);

}  // namespace tiltwick::screens
