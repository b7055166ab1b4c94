// The three level pages and their interludes, entered from the real start-up and worked by touches.
#include <gtest/gtest.h>

#include "level-slots/level_table.h"
#include "screens/level_page.h"
#include "screens/page_interlude.h"
#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

using level_slots::kLevelPages;

// Pages are counted from 1 here and in the cases below, while the array starts at 0, so page 3
// reads element 2. A page of 0 would read before the array.
std::string pageScene(int page) { return table::sceneName(kLevelPages[page - 1].scene); }

// From the title: LEVELS to page 1, then Next as often as needed.
void openPage(Game& game, int page) {
  game.go("gamesButton");
  // Page 1 skips the loop; page 3 runs it twice, 1 to 2 and 2 to 3. A pass has to wait out its
  // interlude, because the following pass presses Next on the page that comes after it.
  for (int p = 1; p < page; ++p) {
    game.go("nextLevelSetButton");
    game.h.step(15);  // the interlude's half second
    game.finishFade();
  }
  // A fatal failure returns from this helper alone, and the calling test carries on. The macro
  // also needs the helper to return void.
  ASSERT_EQ(game.scene(), pageScene(page));
}

void tapAt(Game& game, engine::Point at) { game.h.tap(at.x, at.y); }

// One press on a freshly opened page and what must follow. A row with 0 clicks is a greyed button,
// and a row with 1 click that leads to its own page is a button that answers but goes nowhere.
struct PageButtonCase {
  int page;
  const char* button;
  const char* interlude;  // "" when the button does not leave
  const char* leadsTo;    // the scene once the interlude, if any, is over
  int clicks;
};

TEST(LevelPages, BackNextAndLevelsLeadThroughTheirInterludes) {
  const PageButtonCase cases[] = {
      {1, "gamesButton", "", "levels", 1},
      {1, "backLevelSetButton", "", "levels", 0},
      {1, "nextLevelSetButton", "load-levels2", "levels2", 1},
      {2, "gamesButton", "load-levels", "levels", 1},
      {2, "backLevelSetButton", "load-levels", "levels", 1},
      {2, "nextLevelSetButton", "load-levels3", "levels3", 1},
      {3, "gamesButton", "load-levels", "levels", 1},
      {3, "backLevelSetButton", "load-levels2", "levels2", 1},
      {3, "nextLevelSetButton", "", "levels3", 0},
      {2, "moreGamesButton", "", "apps-screen", 1},
      {3, "mainScreenButton", "", "main-screen", 1},
  };
  for (const PageButtonCase& c : cases) {
    SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " " + c.button);
    Game game;
    openPage(game, c.page);
    // Opening the page has already clicked buttons and entered scenes, so both counts are compared
    // as differences from here.
    const int clicksBefore = game.clicks();
    const auto entriesBefore = game.engine().scenes().entryCount();
    game.go(c.button);
    EXPECT_EQ(game.clicks() - clicksBefore, c.clicks);
    if (*c.interlude) {
      EXPECT_EQ(game.scene(), c.interlude);
      game.h.step(15);
      game.finishFade();
    }
    EXPECT_EQ(game.scene(), c.leadsTo);
    // Back on page 2 enters load-levels and then levels, two entries; moreGamesButton enters
    // apps-screen directly, one; LEVELS on page 1 clicks yet enters nothing, none.
    const bool stays = c.leadsTo == pageScene(c.page) && !*c.interlude;
    EXPECT_EQ(game.engine().scenes().entryCount() - entriesBefore, stays ? 0u : (*c.interlude ? 2u : 1u));
  }
}

TEST(LevelPages, GreyedButtonsShowNothingPressedAndSwallowTheTouch) {
  struct Greyed {
    int page;
    const char* button;
  };
  for (const Greyed& g : {Greyed{1, "backLevelSetButton"}, Greyed{3, "nextLevelSetButton"}}) {
    SCOPED_TRACE(g.button);
    Game game;
    openPage(game, g.page);
    engine::ImageButton& button = game.button(g.button);
    EXPECT_EQ(button.alpha(), 0.5f);
    EXPECT_FALSE(button.isEnabled());
    bool reachedBeneath = false;
    // Something beneath the button that would take the touch if the button let it through.
    auto* under = game.engine().scenes().current()->view().add<engine::Rect>(200, 200);
    under->setPosition(button.x(), button.y());
    under->toBack();
    // The assignment inside the return both records the touch and claims it. The flag is captured
    // by reference, so it has to outlive the rectangle's listener.
    under->setTouchListener([&](engine::TouchEvent&) { return reachedBeneath = true; });
    const engine::Point at{button.x(), button.y()};
    const int clicksBefore = game.clicks();
    game.h.down(1, at.x, at.y);
    game.h.step();
    // Checked while the finger is still down, since after the lift even a working button would no
    // longer be pressed.
    EXPECT_FALSE(button.isPressed());
    game.h.up(1, at.x, at.y);
    game.h.step();
    EXPECT_FALSE(reachedBeneath);
    EXPECT_EQ(game.clicks(), clicksBefore);
  }
  // The middle page has a neighbour on either side, so its Next must be live and opaque, unlike
  // the greyed pair above.
  Game game;
  openPage(game, 2);
  EXPECT_TRUE(game.button("nextLevelSetButton").isEnabled());
  EXPECT_EQ(game.button("nextLevelSetButton").alpha(), 1.0f);
}

TEST(LevelPages, EveryLevelHasExactlyOneButtonThatLeadsToItsLoader) {
  for (int page = 1; page <= 3; ++page) {
    Game game;
    openPage(game, page);
    const std::string scene = pageScene(page);
    for (const level_slots::Level& level : level_slots::kLevels) {
      const level_slots::LevelButtonPlace place = level_slots::buttonPlaceOf(level);
      // Compares addresses, so the place must point into kLevelPages itself; an equal copy of the
      // page would be skipped.
      if (place.page != &kLevelPages[page - 1]) continue;
      SCOPED_TRACE(level.slot.loaderName());
      // The tap at the end of the previous pass left the page, so it is entered again and the
      // screen reference fetched anew.
      game.h.enter(scene);
      auto& screen = game.current<LevelPageScreen>();
      int showing = 0;
      for (std::size_t i = 0; i < screen.levelGrid().numChildren(); ++i) {
        auto* b = dynamic_cast<engine::ImageButton*>(screen.levelGrid().child(i));
        // The scan goes on after a match, so a level shown twice gives 2 and fails the check.
        if (b && b->property == level.slot.levelNumber) {
          ++showing;
          EXPECT_EQ(b->label()->text(), std::to_string(level.slot.levelNumber));
        }
      }
      EXPECT_EQ(showing, 1);
      const int clicksBefore = game.clicks();
      // The tap goes to the centre given by the level table, not to the button just found, which
      // ties the table's places to the grid as laid out.
      tapAt(game, place.centre);
      EXPECT_EQ(game.scene(), level.slot.loaderName());
      EXPECT_EQ(game.clicks() - clicksBefore, 1);
    }
  }
}

TEST(LevelPages, TheGridStandsAboveEverythingAtItsPlaceAndTheLeaveRemovesTheHeading) {
  Game game;
  openPage(game, 3);
  auto& screen = game.current<LevelPageScreen>();
  engine::Group& root = screen.view();
  // A later child is drawn above an earlier one, so the last index means topmost.
  EXPECT_EQ(root.indexOf(&screen.levelGrid()), root.numChildren() - 1);
  EXPECT_GT(root.indexOf(&screen.nextButton()), root.indexOf(&screen.backButton()));
  EXPECT_GT(root.indexOf(&screen.backButton()), root.indexOf(&game.button("paddleRightButton")));
  EXPECT_EQ(screen.levelGrid().x(), 102);
  EXPECT_EQ(screen.levelGrid().y(), 260);
  auto* first = dynamic_cast<engine::ImageButton*>(screen.levelGrid().child(0));
  auto* last = dynamic_cast<engine::ImageButton*>(screen.levelGrid().child(24));
  EXPECT_EQ(first->property, 51);
  EXPECT_EQ(last->property, 75);
  // Mapping the button's own origin through its transform gives stage coordinates: 102 + 400
  // across and 260 + 400 down from the grid's corner.
  EXPECT_EQ(last->contentTransform().apply({0, 0}).x, 502);
  EXPECT_EQ(last->contentTransform().apply({0, 0}).y, 660);
  ASSERT_NE(game.find("heading"), nullptr);
  tapAt(game, {502, 660});
  EXPECT_EQ(game.find("heading"), nullptr);
  EXPECT_EQ(game.find("sky"), nullptr);
  ASSERT_NE(screen.frame().blackCover(), nullptr);
  // The cover added by the leave takes the topmost place from the grid, so the child count is read
  // again here.
  EXPECT_EQ(root.indexOf(screen.frame().blackCover()), root.numChildren() - 1);
}

TEST(LevelPages, ASecondLevelReleasedAfterTheLeaveBeganIsIgnored) {
  Game game;
  openPage(game, 2);
  // Two fingers down on two levels; the first lift leaves, the second finds the leave begun.
  game.h.down(1, 102, 260);
  game.h.down(2, 502, 660);
  game.h.step();
  game.h.up(1, 102, 260);
  game.h.step();
  game.h.up(2, 502, 660);
  game.h.step();
  game.finishFade();
  EXPECT_EQ(game.scene(), "load-level-26");
  EXPECT_EQ(game.clicks(), 3);  // LEVELS, Next, level 26 alone
}

TEST(PageInterludes, ShowBlackAndTheLoadingPictureForHalfASecondAndTakeNoTouch) {
  Game game;
  openPage(game, 1);
  game.tap("nextLevelSetButton");  // the interlude is entered at the end of the lift's frame
  ASSERT_EQ(game.scene(), "load-levels2");
  // This reference is read once more after levels2 has become current, so no fade may be finished
  // before that last look.
  auto& interlude = game.current<PageInterlude>();
  ASSERT_NE(game.find("loadingPicture"), nullptr);
  EXPECT_EQ(game.find("loadingPicture")->y(), 487);
  EXPECT_EQ(game.find("blackRect")->contentSize().width, 768);
  game.h.step(12);      // the fade is over
  game.h.tap(300, 487);  // frames 13 and 14: nothing takes it
  EXPECT_TRUE(interlude.timerPending());
  EXPECT_EQ(game.scene(), "load-levels2");
  // The 12 steps and the tap's 2 frames leave the timer pending at 14; at 30 frames a second this
  // one completes the half second.
  game.h.step();  // frame 15: 500 ms
  EXPECT_EQ(game.scene(), "levels2");
  EXPECT_EQ(interlude.view().numChildren(), 0u);
  EXPECT_EQ(game.clicks(), 2);  // LEVELS and Next
}

TEST(PageInterludes, RemovedBeforeItsTimerFiresItAsksForNothing) {
  Game game;
  openPage(game, 1);
  game.go("nextLevelSetButton");
  ASSERT_EQ(game.scene(), "load-levels2");
  game.engine().scenes().gotoScene("main-screen", engine::Effect::none);
  // Twice the 15 frames the interlude waits, so a timer that outlived its scene would have fired
  // and changed the scene by now.
  game.h.step(30);
  EXPECT_EQ(game.scene(), "main-screen");
}

}  // namespace
}  // namespace tiltwick::screens::test
