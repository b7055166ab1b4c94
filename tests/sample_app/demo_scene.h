#pragma once
// A small scene that lives with the tests and proves the chain from a touch to a screenshot:
// a group, an image, a label and a puck that follows the finger that holds it.
#include <string>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/scene/scene.h"

namespace tiltwick::demo {

class DemoScene : public engine::Scene {
 public:
  explicit DemoScene(engine::Engine& engine);

  engine::Circle& puck() { return *puck_; }
  engine::Text& label() { return *label_; }

 private:
  bool onPuckTouch(engine::TouchEvent& event);

  engine::Circle* puck_;
  engine::Text* label_;
  int drags_ = 0;
};

// Registers the demo under the name "demo".
void registerDemo(engine::Engine& engine);

}  // namespace tiltwick::demo
