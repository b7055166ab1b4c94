/*
 * Entry runs from back to front: frame, heading, instructions, then buttons, each step drawn over
 * the ones before; after that the frame alone handles leaving and cleaning.
 */
#include "screens/help_screen.h"

#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

HelpScreen::HelpScreen(Engine& engine) : Scene(engine.schedulers()), frame_(engine, view(), scope()) {
  view().setPosition(0, 0);
  frame_.openFrame();
  createPictures();
  frame_.buildButtons(standardButtonRow(ThirdButton::home, sceneName(SceneId::levelPage1)));
  frame_.listenForSystemEvents();
}

void HelpScreen::createPictures() {
  auto* heading = view().add<Image>("heading-text-help.png", 220, 70);
  heading->name = "heading";
  heading->setPosition(300, 160);
  // The buttons, made after it, stand on its lower part.
  auto* instructions = view().add<Image>("help-text-1.png", 500, 660);
  instructions->name = "instructions";
  // Position is the picture's centre: 660 high around 540, it spans y 210 to 870, behind the
  // buttons.
  instructions->setPosition(300, 540);
  frame_.setMainPicture(instructions);
}

void HelpScreen::clean() { frame_.clean(); }

}  // namespace tiltwick::screens
