#pragma once
// The help screen, "help": the menu frame with the help heading and the instructions picture, the
// home button in the row, and the exit listener. A leave removes the instructions; the heading
// stays under the black cover.
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "screens/menu_frame.h"

namespace tiltwick::screens {

class HelpScreen : public engine::Scene {
 public:
  explicit HelpScreen(engine::Engine& engine);
  void clean() override;

  MenuFrame& frame() { return frame_; }

 private:
  void createPictures();

  MenuFrame frame_;
};

}  // namespace tiltwick::screens
