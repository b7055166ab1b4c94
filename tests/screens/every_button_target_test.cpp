// Every button of every screen and of the table, pressed in turn: whatever scene one asks for is
// registered and entered, so no button of the game leads nowhere.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

void collectButtons(engine::DisplayObject& object, std::vector<engine::ImageButton*>& buttons) {
  if (auto* button = dynamic_cast<engine::ImageButton*>(&object)) {
    if (button->isVisibleInTree() && button->isEnabled()) buttons.push_back(button);
    return;
  }
  if (auto* group = dynamic_cast<engine::Group*>(&object))
    for (std::size_t i = 0; i < group->numChildren(); ++i) collectButtons(*group->child(i), buttons);
}

bool isTable(const std::string& scene) { return scene.rfind("level", 0) == 0 && scene.find('s') == std::string::npos; }

// Enters the scene straight; a table shows its menu, whose buttons lead away.
void open(Game& game, const std::string& scene) {
  game.h.enter(scene);
  if (isTable(scene)) game.tap("menuButton");
}

TEST(EveryButton, LeadsToASceneThatIsRegisteredAndEntered) {
  const std::vector<std::string> screens{"main-screen", "help",    "apps-screen", "levels",
                                         "levels2",     "levels3", "level7", "main-screen-old1"};
  std::set<std::string> reached;
  Game game;
  for (const std::string& scene : screens) {
    open(game, scene);
    std::vector<engine::ImageButton*> buttons;
    collectButtons(game.engine().scenes().current()->view(), buttons);
    ASSERT_FALSE(buttons.empty()) << scene;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      open(game, scene);
      std::vector<engine::ImageButton*> fresh;
      collectButtons(game.engine().scenes().current()->view(), fresh);
      ASSERT_EQ(fresh.size(), buttons.size()) << scene;
      const engine::Point at = fresh[i]->contentTransform().apply({0, 0});
      const std::size_t logged = game.h.logLines().size();
      game.h.tap(at.x, at.y);
      SCOPED_TRACE(scene + " button at " + std::to_string(at.x) + "," + std::to_string(at.y));
      for (std::size_t l = logged; l < game.h.logLines().size(); ++l)
        EXPECT_EQ(game.h.logLines()[l].find("no scene named"), std::string::npos) << game.h.logLines()[l];
      if (game.scene() != scene) reached.insert(game.scene());
    }
  }
  // The ways on that these buttons open: every page, every loader, the menus.
  for (const char* expected : {"main-screen", "help", "apps-screen", "levels", "load-levels", "load-levels2",
                               "load-levels3", "load-level-1", "load-level-26", "load-level-75", "load-level-7"})
    EXPECT_EQ(reached.count(expected), 1u) << expected;
  int loaders = 0;
  for (const std::string& name : reached) loaders += name.rfind("load-level-", 0) == 0;
  EXPECT_EQ(loaders, 75);
}

}  // namespace
}  // namespace tiltwick::screens::test
