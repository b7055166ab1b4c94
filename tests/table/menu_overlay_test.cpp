// The menu overlay and the menu button, built by a small scene as the table builds them and
// driven by touches through the engine: looks, toggle, banners, every button's action and
// target, the master volume across scenes, release-only buttons and input after the leave.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "table/menu_overlay.h"
#include "table/sprite_sheet1.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

using namespace engine;

// What the scene stand-in saw, kept by the test across entries.
struct Probe {
  // Read once, when the scene is built, so a test sets it before enter(). It becomes the overlay's
  // LevelSlot: 14 makes REPLAY leave for "load-level-14".
  int levelNumber = 14;
  // Asked through a hook that holds the probe by reference, so a change after enter() counts from
  // the next tap on the menu button.
  bool toggleAllowed = true;
  bool sceneLoadsClick = true;
  std::vector<std::string> leaves;
  int edits = 0;
  // Counts the touches that fall through to the grid. A count that stays put means something above
  // claimed the touch.
  int gridTouches = 0;
};

// An editor-grid stand-in under everything, the table's groups, the overlay and the menu button,
// in the table's final stacking. Its leave and EDIT LEVEL do what the table's do to the overlay.
class OverlayScene : public Scene {
 public:
  OverlayScene(Engine& engine, Probe& probe) : engine_(engine) {
    auto* grid = view().add<Rect>(600.0f, 1024.0f);
    grid->name = "gridCell";
    grid->fill = Color{40, 90, 150, 255};
    grid->setPosition(300, 512);
    // Only the began phase counts, so a whole tap adds one however many events it brings.
    grid->setTouchListener([&probe](TouchEvent& e) {
      if (e.phase == TouchPhase::began) ++probe.gridTouches;
      return false;
    });
    auto* overlayGroup = view().add<Group>();
    overlayGroup->name = "menuOverlay";
    overlayGroup->setVisible(false);
    // Without this load click_ stays a default handle, which is what makes the overlay load a
    // click of its own.
    if (probe.sceneLoadsClick) click_ = engine.audio().loadSound(MenuOverlay::kClickSound);
    MenuOverlay::Hooks hooks;
    hooks.menuToggleAllowed = [&probe] { return probe.toggleAllowed; };
    // The hook reaches the overlay through this, although the optional is still empty here. That
    // holds because the hook first runs on a tap, after emplace. Switching input off at once keeps
    // a second tap from adding another leave.
    hooks.onLeave = [this, &probe](const std::string& target) {
      probe.leaves.push_back(target);
      overlay->setInputEnabled(false);
    };
    hooks.onEditLevel = [this, &probe] {
      ++probe.edits;
      overlay->hide();
    };
    overlay.emplace(engine, *overlayGroup, LevelSlot{probe.levelNumber}, click_, std::move(hooks));
    overlay->addMenuButton(view());
    // The menu button was added to the view after the overlay's group and would otherwise lie
    // above it. This puts the group back as the last child.
    overlayGroup->toFront();
  }
  void clean() override { engine_.audio().dispose(click_); }

  std::optional<MenuOverlay> overlay;

 private:
  Engine& engine_;
  SoundHandle click_;
};

// Each test sets the probe, enters the scene and then acts through taps at the buttons' own
// positions. The scene holds the probe by reference, so its counts can be read at any time and
// outlive a scene change. Sounds are judged from the harness's list of plays, which keeps growing
// until a test clears it.
class MenuOverlayAndButton : public ::testing::Test {
 protected:
  MenuOverlayAndButton() {
    h.engine().scenes().registerScene("overlay", [this] { return std::make_unique<OverlayScene>(h.engine(), probe); });
  }
  void enter() { h.enter("overlay"); }
  // Looked up afresh on every call, because enter() builds a new scene with a new overlay. A
  // reference kept from before a second enter() would point into the old one. The cast throws if
  // another scene is current, such as "empty".
  MenuOverlay& overlay() { return *dynamic_cast<OverlayScene&>(*h.engine().scenes().current()).overlay; }
  Group& levelGroup() { return h.engine().scenes().current()->view(); }
  // Counts every click since the last clearPlays(), including the one openMenu() causes. Muted
  // plays count too, since volume is not looked at.
  int clicks() {
    int n = 0;
    for (const auto& played : h.audio().plays()) n += played.fileName == MenuOverlay::kClickSound;
    return n;
  }
  void tapButton(const std::string& id) {
    // The menu button is not part of the overlay's group and has its own accessor. A failed ASSERT
    // here ends only this helper, not the test that called it.
    ImageButton* button = id == "menuButton" ? overlay().menuButton() : overlay().button(id);
    ASSERT_NE(button, nullptr) << id;
    h.tap(button->x(), button->y());
  }
  // Taps only when the overlay is hidden, as a tap on an open menu would close it. When it does
  // tap, one click is added to the plays.
  void openMenu() {
    if (!overlay().isShown()) tapButton("menuButton");
    ASSERT_TRUE(overlay().isShown());
  }
  std::vector<bool> bannersShown() {
    // The order is heading, complete, failed, new best. The expected vectors in the tests follow
    // it, so {false, false, true, false} means that failed alone is shown.
    std::vector<bool> shown;
    for (auto b : {OverlayBanner::menuHeading, OverlayBanner::complete, OverlayBanner::failed, OverlayBanner::newBest})
      shown.push_back(overlay().isBannerShown(b));
    return shown;
  }

  // Declared before the harness so that it is destroyed after it: the scene's listener and hooks
  // refer to the probe.
  Probe probe;
  testing::Harness h;
};

TEST_F(MenuOverlayAndButton, IsBuiltHiddenWithPanelBannersAndButtonsInStackingOrder) {
  enter();
  Group& group = *overlay().group();
  EXPECT_FALSE(group.isVisible());
  const std::vector<std::string> order{"menuPanel",        "main-menu-text",   "game-over-complete",
                                       "game-over-failed", "game-over-new-high-score-text",
                                       "replayButton",     "editButton",       "gamesButton",
                                       "moreGamesButton",  "mainScreenButton", "soundOnButton",
                                       "soundOffButton"};
  // An ASSERT, so that the loop below never asks for a child past the end of a shorter group.
  ASSERT_EQ(group.numChildren(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(group.child(i)->name, order[i]);

  Rect& panel = *overlay().panel();
  // Positions are centres, so the left and top edges come from taking off half the size. A left
  // edge of 16 with a width of 569 puts the centre at 300.5.
  EXPECT_FLOAT_EQ(panel.x() - panel.contentSize().width / 2, 16);
  EXPECT_FLOAT_EQ(panel.y() - panel.contentSize().height / 2, 340);
  EXPECT_FLOAT_EQ(panel.contentSize().width, 569);
  EXPECT_FLOAT_EQ(panel.contentSize().height, 460);
  EXPECT_TRUE(panel.fill.r == 0 && panel.fill.g == 0 && panel.fill.b == 0 && panel.fill.a == 150);
  EXPECT_FALSE(panel.listensForTouches());

  for (auto b : {OverlayBanner::menuHeading, OverlayBanner::complete, OverlayBanner::failed, OverlayBanner::newBest}) {
    Sprite& sprite = *overlay().banner(b);
    EXPECT_FALSE(sprite.isVisible()) << sprite.name;
    EXPECT_EQ(sprite.frameNumber(), spriteSheet1::getFrameIndex(sprite.name)) << sprite.name;
    EXPECT_NE(sprite.frameNumber(), 0) << sprite.name;
    EXPECT_FLOAT_EQ(sprite.x(), 300);
    EXPECT_FLOAT_EQ(sprite.y(), 435);
    EXPECT_FLOAT_EQ(sprite.contentSize().width, 500);
    EXPECT_FLOAT_EQ(sprite.contentSize().height, 160);
    EXPECT_FALSE(sprite.listensForTouches());
  }
  EXPECT_TRUE(h.missingAssets().empty());
}

TEST_F(MenuOverlayAndButton, ButtonsHaveTheirPicturesSizesTextsAndCentres) {
  enter();
  struct Case {
    const char* id;
    const char* normal;
    const char* pressed;
    float width, height, pressedAlpha;
    const char* text;
    float x, y;
  } cases[] = {
      {"replayButton", "button-up.png", "button-over.png", 280, 50, 1, "REPLAY", 300, 540},
      {"editButton", "button-up.png", "button-over.png", 280, 50, 1, "EDIT LEVEL", 300, 590},
      {"gamesButton", "button-up.png", "button-over.png", 280, 50, 1, "LEVELS", 300, 640},
      {"moreGamesButton", "button-up.png", "button-over.png", 280, 50, 1, "MORE GAMES", 300, 690},
      {"mainScreenButton", "button-home.png", "button-home.png", 50, 50, 0.5f, "", 300, 750},
      {"soundOnButton", "button-sound-on.png", "button-sound-on.png", 50, 50, 0.5f, "", 380, 750},
      {"soundOffButton", "button-sound-off.png", "button-sound-off.png", 50, 50, 0.5f, "", 220, 750},
      {"menuButton", "menu-button-up.png", "menu-button-over.png", 80, 60, 1, "", 550, 68},
  };
  for (const Case& c : cases) {
    ImageButton* button =
        std::string(c.id) == "menuButton" ? overlay().menuButton() : overlay().button(c.id);
    ASSERT_NE(button, nullptr) << c.id;
    EXPECT_EQ(button->name, c.id);
    EXPECT_EQ(button->idName(), c.id);
    EXPECT_EQ(button->normalPicture().file(), c.normal) << c.id;
    EXPECT_EQ(button->pressedPicture().file(), c.pressed) << c.id;
    EXPECT_FLOAT_EQ(button->contentSize().width, c.width) << c.id;
    EXPECT_FLOAT_EQ(button->contentSize().height, c.height) << c.id;
    EXPECT_FLOAT_EQ(button->pressedPicture().alpha(), c.pressedAlpha) << c.id;
    EXPECT_FLOAT_EQ(button->x(), c.x) << c.id;
    EXPECT_FLOAT_EQ(button->y(), c.y) << c.id;
    // An empty text in the table means that the button must have no label at all, not an empty
    // one.
    if (*c.text) {
      ASSERT_NE(button->label(), nullptr) << c.id;
      EXPECT_EQ(button->label()->text(), c.text);
      EXPECT_EQ(button->label()->style().font, "DroidSans-Bold");
      EXPECT_FLOAT_EQ(button->label()->style().size, 20);
      const Color color = button->label()->style().color;
      EXPECT_TRUE(color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255) << c.id;
    } else {
      EXPECT_EQ(button->label(), nullptr) << c.id;
    }
  }
  // The menu button lives in the level's group, outside the overlay, beneath it.
  EXPECT_EQ(overlay().menuButton()->parent(), &levelGroup());
  EXPECT_LT(levelGroup().indexOf(overlay().menuButton()), levelGroup().indexOf(overlay().group()));
  // Asking for the menu button a second time must hand back the existing one.
  EXPECT_EQ(&overlay().addMenuButton(levelGroup()), overlay().menuButton());
}

TEST_F(MenuOverlayAndButton, TheMenuButtonTogglesTheMenuLookAndClicksEachTime) {
  enter();
  auto* block = levelGroup().add<Rect>(62.0f, 62.0f);  // a block placed above the overlay
  tapButton("menuButton");
  EXPECT_TRUE(overlay().isShown());
  EXPECT_EQ(bannersShown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_GT(levelGroup().indexOf(overlay().group()), levelGroup().indexOf(block));
  EXPECT_EQ(clicks(), 1);

  overlay().showBanner(OverlayBanner::complete);  // a banner that came while the menu was open
  // The toggle goes by whether the overlay is shown, not by which banner it carries, so this tap
  // closes it and clears the complete banner as well.
  tapButton("menuButton");
  EXPECT_FALSE(overlay().isShown());
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(clicks(), 2);
}

TEST_F(MenuOverlayAndButton, WithNothingToToggleTheMenuButtonOnlyClicks) {
  enter();
  probe.toggleAllowed = false;
  tapButton("menuButton");
  EXPECT_FALSE(overlay().isShown());
  // The toggle permission binds only the menu button: showBanner() opens the overlay even while
  // toggling is refused. The next tap must then neither close it nor bring back the heading.
  overlay().showBanner(OverlayBanner::failed);
  tapButton("menuButton");
  EXPECT_TRUE(overlay().isShown());
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(clicks(), 2);
}

TEST_F(MenuOverlayAndButton, EndOfGameBannersTakeTheHeadingsPlaceWithoutRaisingTheOverlay) {
  enter();
  openMenu();
  // Added after the menu opened, so it lies above the overlay. It stays there after showBanner(),
  // which shows that only opening by the button, or raise(), restacks the group.
  auto* block = levelGroup().add<Rect>(62.0f, 62.0f);
  overlay().showBanner(OverlayBanner::newBest);
  EXPECT_TRUE(overlay().isShown());
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, false, false, true}));
  EXPECT_LT(levelGroup().indexOf(overlay().group()), levelGroup().indexOf(block));

  overlay().hide();
  overlay().showBanner(OverlayBanner::complete);
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, true, false, false}));
  overlay().showBanner(OverlayBanner::failed);
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, false, true, false}));
  overlay().showBanner(OverlayBanner::complete);
  EXPECT_EQ(bannersShown(), (std::vector<bool>{false, true, false, false}));
  overlay().raise();
  EXPECT_EQ(levelGroup().indexOf(overlay().group()), levelGroup().numChildren() - 1);
  EXPECT_TRUE(overlay().isShown());
  EXPECT_EQ(clicks(), 1);  // banners make no click of their own
}

TEST_F(MenuOverlayAndButton, EachButtonDoesItsActionOnRelease) {
  struct Case {
    int level;
    const char* id;
    std::vector<std::string> leaves;
    int edits;
    int clicks;
  } cases[] = {
      {14, "replayButton", {"load-level-14"}, 0, 1},
      {60, "replayButton", {"load-level-60"}, 0, 1},
      {60, "gamesButton", {"levels"}, 0, 1},
      {30, "moreGamesButton", {"apps-screen"}, 0, 1},
      {2, "mainScreenButton", {"main-screen"}, 0, 1},
      {5, "editButton", {}, 1, 1},
      {5, "soundOnButton", {}, 0, 1},
      {5, "soundOffButton", {}, 0, 0},
  };
  for (const Case& c : cases) {
    // Assigned in place, so the scene factory's reference stays good. The level has to be set
    // before enter(), which builds a new overlay with input enabled again after a case that left.
    probe = Probe{};
    probe.levelNumber = c.level;
    enter();
    openMenu();
    // Drops the click made by opening the menu, so that the count below belongs to the tested
    // button alone.
    h.audio().clearPlays();
    tapButton(c.id);
    EXPECT_EQ(probe.leaves, c.leaves) << c.id << " on level " << c.level;
    EXPECT_EQ(probe.edits, c.edits) << c.id;
    EXPECT_EQ(clicks(), c.clicks) << c.id;
    EXPECT_EQ(probe.gridTouches, 0) << c.id;  // the buttons claim their touches
    // The volume belongs to the engine and survives enter(), so the mute from a sound-off case
    // would otherwise carry over.
    h.engine().audio().setMasterVolume(1);
  }
}

TEST_F(MenuOverlayAndButton, SoundOffSilencesUntilSoundOnAlsoInALaterScene) {
  enter();
  openMenu();
  h.audio().clearPlays();
  tapButton("soundOffButton");
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 0);
  // Sound off must start no play at all. A muted click would still be listed, with volume 0, as
  // the one after the next enter() is.
  EXPECT_TRUE(h.audio().plays().empty());

  enter();  // the table entered afresh, as after REPLAY
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 0);
  openMenu();
  ASSERT_EQ(h.audio().plays().size(), 1u);
  EXPECT_FLOAT_EQ(h.audio().plays().back().volume, 0);  // the menu button's click, unheard

  tapButton("soundOnButton");
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 1);
  ASSERT_EQ(h.audio().plays().size(), 2u);
  EXPECT_EQ(h.audio().plays().back().fileName, MenuOverlay::kClickSound);
  // Full volume on this click shows that sound on restores the volume before it plays the click.
  EXPECT_FLOAT_EQ(h.audio().plays().back().volume, 1);
}

TEST_F(MenuOverlayAndButton, PressSlideOffAndCancelDoNothing) {
  enter();
  openMenu();
  h.audio().clearPlays();
  h.down(1, 300, 540);  // REPLAY
  h.step();
  EXPECT_TRUE(overlay().button("replayButton")->isPressed());
  // REPLAY is 50 high around y 540, so it spans 515 to 565, and y 300 is well outside it.
  h.move(1, 300, 300);
  h.step();
  h.up(1, 300, 300);  // lifted off the button
  h.step();
  h.down(2, 380, 750);  // sound on, then cancelled
  h.step();
  h.engine().queueTouch(2, TouchPhase::cancelled, {380, 750});
  h.step();
  h.down(3, 220, 750);  // sound off, held
  h.step();
  EXPECT_TRUE(probe.leaves.empty());
  EXPECT_EQ(clicks(), 0);
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 1);
  // Two units off the centre of a 50 by 50 button is still inside, so this release counts. Up to
  // here the held button had changed nothing.
  h.up(3, 222, 748);
  h.step();
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 0);
}

TEST_F(MenuOverlayAndButton, AHiddenOverlayAndItsPanelLetTouchesThroughToTheGrid) {
  enter();
  // A hidden button keeps its position, so the helper can still aim at it.
  tapButton("replayButton");  // the overlay is hidden: the grid cell beneath gets it
  EXPECT_EQ(probe.gridTouches, 1);
  EXPECT_TRUE(probe.leaves.empty());
  EXPECT_EQ(clicks(), 0);

  openMenu();
  // The panel spans x 16 to 585 and y 340 to 800, while the text buttons start at x 160. This
  // point is therefore on the panel alone.
  h.tap(60, 600);  // on the panel, beside the buttons
  EXPECT_EQ(probe.gridTouches, 2);
  h.tap(300, 435);  // on the heading
  EXPECT_EQ(probe.gridTouches, 3);
  EXPECT_TRUE(overlay().isShown());
}

TEST_F(MenuOverlayAndButton, OnceTheLeaveBeganNoButtonActs) {
  enter();
  openMenu();
  tapButton("gamesButton");
  ASSERT_EQ(probe.leaves, (std::vector<std::string>{"levels"}));
  EXPECT_FALSE(overlay().isInputEnabled());
  h.audio().clearPlays();
  // The menu button is among them because it obeys the same input switch: were it still live, its
  // tap would close the overlay.
  for (const char* id : {"replayButton", "editButton", "soundOffButton", "menuButton"}) tapButton(id);
  EXPECT_EQ(probe.leaves, (std::vector<std::string>{"levels"}));
  EXPECT_EQ(probe.edits, 0);
  EXPECT_TRUE(h.audio().plays().empty());
  EXPECT_FLOAT_EQ(h.engine().audio().masterVolume(), 1);
  EXPECT_TRUE(overlay().isShown());
  EXPECT_EQ(probe.gridTouches, 0);  // disabled buttons still claim their touches
  h.down(1, 300, 540);
  h.step();
  EXPECT_FALSE(overlay().button("replayButton")->isPressed());
}

TEST_F(MenuOverlayAndButton, WithoutTheScenesClickItLoadsItsOwnAndReleasesItWhenGone) {
  probe.sceneLoadsClick = false;
  // Taken before the scene exists, so the one extra sound after enter() can only be the overlay's
  // own click.
  const int loadedBefore = h.audio().loadedCount();
  enter();
  EXPECT_EQ(h.audio().loadedCount(), loadedBefore + 1);
  openMenu();
  EXPECT_EQ(clicks(), 1);
  h.engine().scenes().registerScene("empty", [] { return std::make_unique<Scene>(); });
  h.enter("empty");
  h.step();
  EXPECT_EQ(h.audio().loadedCount(), loadedBefore);
}

TEST_F(MenuOverlayAndButton, ScreenshotOfTheMenuLook) {
  enter();
  openMenu();
  h.step();
  // Checks only that the picture could be saved. It is not compared with a reference, so a changed
  // look does not fail here.
  EXPECT_TRUE(h.screenshot(h.documents() / "menu-overlay.png"));
}

}  // namespace
}  // namespace tiltwick::table
