/*
 * Builds the demo scene from back to front in the constructor: a background, a tilted card with a
 * label, and the puck. Touches on the puck go to onPuckTouch, which moves it and, when the touch
 * ends, writes the drag count on the label. registerDemo supplies the factory that makes the
 * scene.
 */
#include "tests/sample_app/demo_scene.h"

namespace tiltwick::demo {

using namespace engine;

DemoScene::DemoScene(Engine& engine) {
  auto* background = view().add<Rect>(768.0f, 1136.0f);
  background->setPosition(300, 512);
  background->fill = {120, 200, 255, 255};

  auto* card = view().add<Group>();
  card->setPosition(300, 300);
  card->setRotation(-8);
  auto* panel = card->add<Rect>(360.0f, 220.0f);
  panel->fill = {30, 40, 90, 255};
  panel->strokeWidth = 6;
  panel->stroke = {255, 255, 255, 255};
  // Children of the card are placed relative to it and turn with it.
  auto* ball = card->add<Image>("ball-1.png", 88.0f, 88.0f);
  ball->setPosition(-110, 0);
  label_ = card->add<Text>("drag the puck", "DroidSans-Bold", 30.0f);
  label_->setPosition(50, 0);

  puck_ = view().add<Circle>(50.0f);
  puck_->name = "puck";
  puck_->fill = {250, 190, 40, 255};
  puck_->strokeWidth = 4;
  puck_->stroke = {90, 50, 0, 255};
  puck_->setPosition(300, 700);
  puck_->setTouchListener([this](TouchEvent& e) { return onPuckTouch(e); });
  (void)engine;
}

bool DemoScene::onPuckTouch(TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::began:
      // Focus keeps the touch coming here when the finger leaves the puck's outline; it is given
      // up again when the touch ends or is cancelled.
      event.stage->setFocus(event.id, puck_);
      puck_->fill = {255, 90, 60, 255};
      break;
    case TouchPhase::moved:
      puck_->setPosition(event.x, event.y);
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      event.stage->setFocus(event.id, nullptr);
      puck_->fill = {250, 190, 40, 255};
      // A cancelled touch counts as a drag too, and so does one that never moved.
      label_->setText("drags: " + std::to_string(++drags_));
      break;
  }
  return true;
}

void registerDemo(Engine& engine) {
  // The factory keeps a reference to the engine, which must outlive the registration.
  engine.scenes().registerScene("demo", [&engine] { return std::make_unique<DemoScene>(engine); });
}

}  // namespace tiltwick::demo
