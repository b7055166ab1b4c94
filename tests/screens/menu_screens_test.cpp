// The title, help and more-games screens entered from the real start-up and worked by touches.
#include <gtest/gtest.h>

#include "screens/earlier_title/earlier_title_screen.h"
#include "screens/help_screen.h"
#include "screens/more_games_screen.h"
#include "screens/title_screen.h"
#include "table/table_scene.h"
#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

// From the title, the way to each screen.
void visit(Game& game, const std::string& screen) {
  if (screen == "main-screen-old1") game.h.enter(screen);  // nothing leads there
  if (screen == "help") game.go("helpScreenButton");
  if (screen == "apps-screen") game.go("moreGamesButton");
  // A fatal assertion inside a helper returns from the helper only, so after a failed visit the
  // calling test carries on with whatever screen is current.
  ASSERT_EQ(game.scene(), screen);
}

// The screens are tried one by one, since each has its own frame(). The last goes through
// current(), which throws with the scene's name when it is none of the four, so a wrong scene is
// reported instead of giving a null reference. The frame is reached through the current scene: ask
// again after a change of scene rather than keep the old reference.
MenuFrame& frameOf(Game& game) {
  if (auto* title = dynamic_cast<TitleScreen*>(game.engine().scenes().current())) return title->frame();
  if (auto* help = dynamic_cast<HelpScreen*>(game.engine().scenes().current())) return help->frame();
  if (auto* earlier = dynamic_cast<EarlierTitleScreen*>(game.engine().scenes().current())) return earlier->frame();
  return game.current<MoreGamesScreen>().frame();
}

// A leadsTo equal to screen means the button must enter no scene at all. The clicks value is how
// many click sounds the one tap adds, so a silent button has 0.
struct ButtonCase {
  const char* screen;
  const char* button;
  const char* leadsTo;  // the scene shown once the fade is over
  int clicks;
};

TEST(MenuScreens, EachButtonLeadsWhereItShouldWithItsSound) {
  const ButtonCase cases[] = {
      {"main-screen", "gamesButton", "levels", 1},
      {"main-screen", "moreGamesButton", "apps-screen", 1},
      {"main-screen", "helpScreenButton", "help", 1},
      {"main-screen", "soundOnButton", "main-screen", 1},
      {"main-screen", "soundOffButton", "main-screen", 0},
      {"main-screen", "paddleLeftButton", "main-screen", 0},
      {"main-screen", "paddleRightButton", "main-screen", 0},
      {"help", "gamesButton", "levels", 1},
      {"help", "moreGamesButton", "apps-screen", 1},
      {"help", "mainScreenButton", "main-screen", 1},
      {"help", "soundOnButton", "help", 1},
      {"help", "soundOffButton", "help", 0},
      {"help", "paddleLeftButton", "help", 0},
      {"help", "paddleRightButton", "help", 0},
      {"apps-screen", "closeButton", "main-screen", 1},
      {"main-screen-old1", "gamesButton", "levels", 1},
      {"main-screen-old1", "moreGamesButton", "apps-screen", 1},
      {"main-screen-old1", "helpScreenButton", "help", 1},
      {"main-screen-old1", "soundOffButton", "main-screen-old1", 0},
      {"main-screen-old1", "paddleRightButton", "main-screen-old1", 0},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    // A new game for each row, so the volume or scene one button leaves behind cannot colour the
    // next row.
    Game game;
    visit(game, c.screen);
    // Both counts are taken after the visit, because the way there clicks and enters scenes too.
    // For help and its gamesButton the click count is 1 here and 2 after the tap, which gives the
    // expected difference of 1.
    const int clicksBefore = game.clicks();
    const auto entriesBefore = game.engine().scenes().entryCount();
    game.go(c.button);
    EXPECT_EQ(game.scene(), c.leadsTo);
    EXPECT_EQ(game.clicks() - clicksBefore, c.clicks);
    // Making one side a std::string compares the text, not two pointers. A button that stays must
    // add no entry, so entering the same screen again would fail as well.
    const bool leaves = std::string(c.leadsTo) != c.screen;
    EXPECT_EQ(game.engine().scenes().entryCount() - entriesBefore, leaves ? 1u : 0u);
  }
}

TEST(MenuScreens, TheStandardRowStandsWhereItIsDrawnInItsOrder) {
  Game game;
  engine::Group& root = game.engine().scenes().current()->view();
  const std::vector<std::pair<std::string, engine::Point>> row{
      {"gamesButton", {300, 740}},    {"moreGamesButton", {300, 790}}, {"helpScreenButton", {300, 850}},
      {"soundOnButton", {380, 850}},  {"soundOffButton", {220, 850}},  {"paddleLeftButton", {90, 919}},
      {"paddleRightButton", {512, 919}},
  };
  // With a strict comparison from 0, gamesButton may not be the view's first child. After that
  // each index must exceed the one before, though other children may lie between.
  std::size_t previous = 0;
  for (const auto& [name, centre] : row) {
    SCOPED_TRACE(name);
    engine::ImageButton& b = game.button(name);
    EXPECT_EQ(b.x(), centre.x);
    EXPECT_EQ(b.y(), centre.y);
    const std::size_t index = root.indexOf(&b);
    EXPECT_GT(index, previous);  // above the logo and the buttons made before it
    previous = index;
  }
  EXPECT_EQ(game.button("gamesButton").label()->text(), "LEVELS");
  // One half is exact in binary, so the float can be compared without a tolerance.
  EXPECT_EQ(game.button("soundOnButton").pressedPicture().alpha(), 0.5f);
  EXPECT_EQ(game.button("paddleLeftButton").pressedPicture().file(), "paddle-button-left-press.png");
}

TEST(MenuScreens, ALeaveCoversEverythingInBlackAtOnceAndTakesTheMainPicturesAway) {
  struct Case {
    const char* screen;
    const char* button;
    const char* removed;  // the screen's main picture
    const char* stays;    // a screen picture that waits under the cover
  };
  const Case cases[] = {
      {"main-screen", "moreGamesButton", "logo", "topBleed"},
      {"help", "gamesButton", "instructions", "heading"},
      {"main-screen-old1", "gamesButton", "logo", "promotionPanel"},  // the cover lies above the panel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Game game;
    visit(game, c.screen);
    MenuFrame& frame = frameOf(game);
    engine::Group& root = frame.root();
    ASSERT_NE(frame.mainPicture(), nullptr);
    // A bare tap, without waiting for the fade: the screen being left is still the current one, so
    // the frame and root taken above can still be read. Finishing the fade first would put another
    // scene in its place.
    game.tap(c.button);
    engine::Rect* cover = frame.blackCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(root.indexOf(cover), root.numChildren() - 1);
    // Centred on (300, 512), this size spans x from -84 to 684 and y from -56 to 1080, so the
    // cover also reaches into the bleed around the content.
    EXPECT_EQ(cover->contentSize().width, 768);
    EXPECT_EQ(cover->contentSize().height, 1136);
    EXPECT_EQ(cover->x(), 300);
    EXPECT_EQ(cover->y(), 512);
    EXPECT_EQ(cover->fill.a, 255);
    EXPECT_EQ(cover->fill.r, 0);
    EXPECT_EQ(frame.sky(), nullptr);
    EXPECT_EQ(frame.cabinetFront(), nullptr);
    EXPECT_EQ(frame.mainPicture(), nullptr);
    // A null pointer in the frame does not prove that the picture has left the view, so the view's
    // direct children are searched by name as well.
    for (const char* name : {"sky", "cabinetFront", c.removed}) {
      bool found = false;
      for (std::size_t i = 0; i < root.numChildren(); ++i) found = found || root.child(i)->name == name;
      EXPECT_FALSE(found) << name;
    }
    bool stays = false;
    for (std::size_t i = 0; i < root.numChildren(); ++i) stays = stays || root.child(i)->name == c.stays;
    EXPECT_TRUE(stays) << c.stays;
    EXPECT_TRUE(game.engine().scenes().inTransition());
  }
}

struct DoubleReleaseCase {
  const char* screen;
  const char* first;
  const char* second;
  // True lets both releases arrive with no step between them; false puts one frame between the
  // first release and the second.
  bool sameFrame;
  const char* leadsTo;
};

// Two fingers on two leaving buttons, or a second press of Close, released after the first began
// the leave: one click, one scene asked for, nothing removed twice.
TEST(MenuScreens, OneLeavePerVisitWhateverIsReleasedAfterIt) {
  const DoubleReleaseCase cases[] = {
      {"main-screen", "gamesButton", "moreGamesButton", true, "levels"},
      {"main-screen", "helpScreenButton", "gamesButton", false, "help"},
      {"help", "mainScreenButton", "moreGamesButton", true, "main-screen"},
      {"help", "moreGamesButton", "gamesButton", false, "apps-screen"},
      {"apps-screen", "closeButton", "closeButton", true, "main-screen"},
      {"main-screen-old1", "gamesButton", "moreGamesButton", true, "levels"},
      {"main-screen-old1", "helpScreenButton", "gamesButton", false, "help"},
  };
  for (const DoubleReleaseCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.first + " then " + c.second + (c.sameFrame ? " same frame" : ""));
    Game game;
    visit(game, c.screen);
    auto centre = [&](const char* name) { return game.button(name).contentTransform().apply({0, 0}); };
    // Both points are looked up before the first touch, because button() throws when a name is not
    // found and a leave takes things out of the view.
    const engine::Point a = centre(c.first), b = centre(c.second);
    const int clicksBefore = game.clicks();
    const auto entriesBefore = game.engine().scenes().entryCount();
    game.h.down(1, a.x, a.y);
    // Two fingers hold the two buttons at the same time, so the second press is already under way
    // when the first release starts the leave.
    if (std::string(c.first) != c.second) game.h.down(2, b.x, b.y);
    game.h.step();
    game.h.up(1, a.x, a.y);
    if (std::string(c.first) == c.second) game.h.down(2, b.x, b.y);  // the same button pressed again at once
    if (!c.sameFrame) game.h.step();
    game.h.up(2, b.x, b.y);
    game.h.step();
    game.finishFade();
    // The counts are read once the fade is over, so a click or an entry caused by the second
    // release would be in them too.
    EXPECT_EQ(game.clicks() - clicksBefore, 1);
    EXPECT_EQ(game.engine().scenes().entryCount() - entriesBefore, 1u);
    EXPECT_EQ(game.scene(), c.leadsTo);
  }
}

TEST(MenuScreens, AFlipperButtonOnlyShowsItsPressedPictureWhileHeld) {
  Game game;
  engine::ImageButton& flipper = game.button("paddleRightButton");
  // This is the centre of paddleRightButton in the standard row.
  game.h.down(1, 512, 919);
  game.h.step();
  EXPECT_TRUE(flipper.isPressed());
  EXPECT_TRUE(flipper.pressedPicture().isVisible());
  game.h.up(1, 512, 919);
  game.h.step(2);
  EXPECT_FALSE(flipper.isPressed());
  EXPECT_EQ(game.clicks(), 0);
  EXPECT_EQ(game.engine().audio().masterVolume(), 1);
  EXPECT_FALSE(game.engine().scenes().inTransition());
}

TEST(MenuScreens, APressLiftedOutsideItsButtonDoesNothing) {
  Game game;
  game.h.down(1, 300, 740);
  game.h.step();
  // The finger goes down on the centre of gamesButton and is carried 240 points up before it
  // lifts, clear of the button.
  game.h.move(1, 300, 500);
  game.h.up(1, 300, 500);
  game.h.step(2);
  EXPECT_EQ(game.clicks(), 0);
  EXPECT_EQ(game.scene(), "main-screen");
  EXPECT_FALSE(game.engine().scenes().inTransition());
}

// One game is carried through title, help, a table and back, because the volume belongs to the
// audio and not to a screen. Each play is recorded with the volume it had, so a muted click can
// still be checked.
TEST(MenuScreens, SoundButtonsSetTheVolumeForTheWholeRunTablesIncluded) {
  Game game;
  engine::NullAudio& audio = game.h.audio();
  game.go("soundOffButton");
  EXPECT_EQ(audio.masterVolume(), 0);
  game.go("helpScreenButton");
  EXPECT_EQ(audio.plays().back().volume, 0);  // the click happened, unheard
  // The table's own menu shares the one volume: still off there, and its sound on holds here.
  game.h.enter("level1");
  EXPECT_EQ(audio.masterVolume(), 0);
  auto& table = game.current<table::TableScene>();
  // The menu has to be up before the tap at (380, 750), which is meant for the sound button on it.
  table.overlay().showBanner(table::OverlayBanner::menuHeading);
  game.h.tap(380, 750);
  EXPECT_EQ(audio.masterVolume(), 1);
  game.h.enter("main-screen");
  game.go("soundOnButton");  // already 1: it still clicks
  EXPECT_EQ(audio.masterVolume(), 1);
  EXPECT_EQ(audio.plays().back(), (engine::PlayedSound{MenuFrame::kClickSound, 1}));
  // From silence the volume comes up first, so the button's own click is heard.
  game.go("soundOffButton");
  ASSERT_EQ(audio.masterVolume(), 0);
  // Exactly one more play is allowed, and at volume 1. A click played before the volume was raised
  // would have been recorded at 0 and fail the last check.
  const std::size_t playsBefore = audio.plays().size();
  game.go("soundOnButton");
  EXPECT_EQ(audio.masterVolume(), 1);
  ASSERT_EQ(audio.plays().size(), playsBefore + 1);
  EXPECT_EQ(audio.plays().back(), (engine::PlayedSound{MenuFrame::kClickSound, 1}));
}

struct ExitCase {
  const char* screen;
  bool simulator;
  bool quits;
};

// The title ignores the exit even on a device. The other three screens quit there and ignore it on
// the simulator.
TEST(MenuScreens, AnApplicationExitEndsTheGameOnADeviceWhereTheScreenListens) {
  const ExitCase cases[] = {
      {"main-screen", false, false}, {"help", false, true},         {"help", true, false},
      {"apps-screen", false, true},  {"apps-screen", true, false},
      {"main-screen-old1", false, true}, {"main-screen-old1", true, false},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.simulator ? " simulator" : " device"));
    // The single value sets the first member of Options, simulator, and the rest keep their
    // defaults. Putting another member first would change what this line sets.
    Game game(Options{c.simulator});
    visit(game, c.screen);
    game.engine().device().emitSystemEvent(engine::SystemEventType::applicationExit);
    EXPECT_EQ(game.engine().device().quitRequested(), c.quits);
  }
}

TEST(MenuScreens, EveryVisitBuildsAfreshAndItsCleanLeavesNothingRunning) {
  Game game;
  auto& audio = game.h.audio();
  // Baselines from the title, where each round ends: a timer or sound that a visit leaves behind
  // shows as a surplus.
  const std::size_t timersOnTitle = game.engine().timers().size();
  const int soundsOnTitle = audio.loadedCount();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const int stopsBefore = audio.stopAllCount();
    game.go("helpScreenButton");
    game.go("moreGamesButton");
    game.go("closeButton");
    // One stop for each scene left in the round: title, help and more games.
    EXPECT_EQ(audio.stopAllCount() - stopsBefore, 3);
    EXPECT_EQ(game.engine().timers().size(), timersOnTitle);
    EXPECT_EQ(audio.loadedCount(), soundsOnTitle);
    // Help and more games have gone with their listeners.
    game.engine().device().emitSystemEvent(engine::SystemEventType::applicationExit);
    EXPECT_FALSE(game.engine().device().quitRequested());
  }
}

TEST(MenuScreens, ACollectionRunsAtEntryAndThenEverySecond) {
  // The second value is the number of collections already run when visit() returns, which is two
  // for apps-screen.
  const std::pair<const char*, long> cases[] = {{"main-screen", 1}, {"help", 1}, {"apps-screen", 2}};
  for (const auto& [screen, atEntry] : cases) {
    SCOPED_TRACE(screen);
    Game game;
    visit(game, screen);
    MenuFrame& frame = frameOf(game);
    EXPECT_EQ(frame.collectionsRun(), atEntry);
    EXPECT_TRUE(frame.collectionTimerActive());
    // A second is 30 frames. The first stretch passes the one-second mark with a frame to spare
    // and the next 30 frames pass the two-second mark, so one collection falls in each.
    game.h.step(31);
    EXPECT_EQ(frame.collectionsRun(), atEntry + 1);
    game.h.step(30);
    EXPECT_EQ(frame.collectionsRun(), atEntry + 2);
  }
}

}  // namespace
}  // namespace tiltwick::screens::test
