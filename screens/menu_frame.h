#pragma once
// The frame every menu screen stands on: the collection timer, the click sound, the sky, the four
// bleed pictures, the cabinet front, a row of buttons from a table, the one leave of a visit
// (leaveScreen and its black cover), the exit listener and what clean releases. A screen owns one
// and calls its steps in the screen's own entry order.
//
// Handlers of the frame's buttons may run while the screen is leaving (a second finger lifted
// after the first started the leave): a leaving button then does nothing at all, so a visit asks
// for exactly one scene and never removes an object twice.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/ui/image_button.h"
#include "libs/menu_kit/menu_button.h"

namespace tiltwick::screens {

// What a menu button does when a touch is lifted on it; every other phase does nothing.
enum class ButtonAction {
  leave,      // click, then leave for the row's target
  clickOnly,  // click, nothing else
  soundOn,    // master volume 1, then click
  soundOff,   // master volume 0, no click
  none,       // decoration: shows its pressed picture while held, nothing else
};

// One row of a screen's button table: the button's look and place, and what it does.
struct MenuButton {
  libs::MenuButtonLook look{};
  ButtonAction action = ButtonAction::none;
  std::string_view target{};  // the scene a leave asks for
};

// The third button of the standard row: help on the title screens, home on every other screen.
enum class ThirdButton { help, home };

// The standard row in its order: LEVELS, MORE GAMES, help or home, sound on, sound off, left and
// right flipper. An empty levelsTarget makes LEVELS click and stay (the first level page).
std::array<MenuButton, 7> standardButtonRow(ThirdButton third, std::string_view levelsTarget);

class MenuFrame {
 public:
  static constexpr double kCollectionPeriodMs = 1000;
  static constexpr const char* kClickSound = libs::kMenuClickSound;

  // Builds nothing yet; `root` is the screen's root group and `scope` the screen's own, through
  // which the collection timer and the exit listener are scheduled. Both must outlive the frame.
  MenuFrame(engine::Engine& engine, engine::Group& root, engine::Scope& scope);
  // A screen removed without its clean (the program ending) still releases its click sound.
  ~MenuFrame();
  MenuFrame(const MenuFrame&) = delete;
  MenuFrame& operator=(const MenuFrame&) = delete;

  // Entry steps, each called once, in the screen's order.
  // One full collection. Memory goes back as objects go, so a collection only counts its turn.
  void runCollection();
  // A collection every kCollectionPeriodMs from now on, until clean.
  void startCollectionTimer();
  void loadClickSound();
  // The sky over the content area, then the top, bottom, left and right bleeds around it.
  void buildSkyAndBleeds();
  void buildCabinetFront();
  // The steps every screen with the whole frame begins with: runCollection, startCollectionTimer,
  // loadClickSound, buildSkyAndBleeds, buildCabinetFront.
  void openFrame();
  // A button made from its row, its handler wired to the row's action, put on top of `group`.
  engine::ImageButton* addButton(engine::Group& group, const MenuButton& button);
  // Every row in order, into the root group.
  void buildButtons(std::span<const MenuButton> buttons);
  // Ends the application on an "applicationExit" while running on a device.
  void listenForSystemEvents();
  // The screen's own picture that leaveScreen removes with the sky and the cabinet front.
  void setMainPicture(engine::DisplayObject* picture) { mainPicture_ = picture; }

  void playClick();
  // Starts the visit's one leave; false when a leave has begun already.
  bool beginLeaving();
  bool isLeaving() const { return leaving_; }
  // Covers everything in black, removes the sky, the cabinet front and the main picture, and asks
  // for sceneName with a crossfade. Only the visit's first leave does anything.
  void leaveScreen(const std::string& sceneName);

  // The frame's first four clean steps, in their order: the exit listener, all audio, the click
  // sound, the collection timer.
  void release();
  // The last clean step: the frame forgets its objects (they go with the root group).
  void forgetObjects();
  // A screen that adds no clean steps of its own: release, then forgetObjects.
  void clean();

  // Read by tests.
  engine::Group& root() const { return root_; }
  engine::Rect* sky() const { return sky_.get(); }
  engine::Image* cabinetFront() const { return cabinetFront_.get(); }
  engine::DisplayObject* mainPicture() const { return mainPicture_.get(); }
  engine::Rect* blackCover() const { return blackCover_.get(); }
  long collectionsRun() const { return collections_; }
  bool collectionTimerActive() const;
  bool listensForSystemEvents() const { return systemListener_.isActive(); }
  engine::SoundHandle clickSound() const { return click_; }

 private:
  void onRelease(ButtonAction action, const std::string& target);
  void removeMainObjects();

  engine::Engine& engine_;
  engine::Group& root_;
  engine::SoundHandle click_;
  engine::Scope& scope_;
  engine::TaskRef collectionTimer_;
  engine::TaskRef systemListener_;
  engine::Watch<engine::Rect> sky_;
  engine::Watch<engine::Image> cabinetFront_;
  engine::Watch<engine::DisplayObject> mainPicture_;
  engine::Watch<engine::Rect> blackCover_;
  long collections_ = 0;
  bool leaving_ = false;
};

}  // namespace tiltwick::screens
