/*
 * Turns tables of button rows into live buttons and carries a visit from entry to clean. addButton
 * wires a row to onRelease, which plays the click, switches the sound or hands the target to
 * leaveScreen. The leaving flag, set once and never reset, lets one leave through; the click
 * handle is shared by the buttons and given up in release. Objects are held through watches,
 * because the root group owns them.
 */
#include "screens/menu_frame.h"

#include "libs/application_exit.h"
#include "libs/playfield_backdrop.h"
#include "screens/bleed_rect.h"
#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

namespace {

constexpr Color kCoverFill{0, 0, 0, 255};

struct FramePicture {
  const char* name;
  const char* file;
  Size size;
  Point centre;
};

// The names of the bleed's pictures, in the order they are made.
constexpr std::array<const char*, 4> kBleedNames{"topBleed", "bottomBleed", "leftBleed", "rightBleed"};
// Centred at (300, 512), the 600 × 1024 picture spans x 0 to 600 and y 0 to 1024.
constexpr FramePicture kCabinetFront{"cabinetFront", "pinball-front-main.png", {600, 1024}, {300, 512}};

Image* addPicture(Group& group, const FramePicture& picture) {
  auto* image = group.add<Image>(picture.file, picture.size.width, picture.size.height);
  image->name = picture.name;
  image->setPosition(picture.centre.x, picture.centre.y);
  return image;
}

}  // namespace

// The rows hold levelsTarget as a view, so its text must stay alive until addButton has copied it.
// The flipper rows name no action and so keep the default, none.
std::array<MenuButton, 7> standardButtonRow(ThirdButton third, std::string_view levelsTarget) {
  using libs::iconButton;
  using libs::wideButton;
  const MenuButton thirdButton =
      third == ThirdButton::help
          ? MenuButton{.look = iconButton("helpScreenButton", "button-help.png", {300, 850}),
                       .action = ButtonAction::leave,
                       .target = sceneName(SceneId::help)}
          : MenuButton{.look = iconButton("mainScreenButton", "button-home.png", {300, 850}),
                       .action = ButtonAction::leave,
                       .target = sceneName(SceneId::title)};
  // The flipper buttons stand 210 points left and 212 right of the centre line, as drawn.
  return {{
      {.look = wideButton("gamesButton", "LEVELS", {300, 740}),
       .action = levelsTarget.empty() ? ButtonAction::clickOnly : ButtonAction::leave,
       .target = levelsTarget},
      {.look = wideButton("moreGamesButton", "MORE GAMES", {300, 790}),
       .action = ButtonAction::leave,
       .target = sceneName(SceneId::moreGames)},
      thirdButton,
      {.look = iconButton("soundOnButton", "button-sound-on.png", {380, 850}), .action = ButtonAction::soundOn},
      {.look = iconButton("soundOffButton", "button-sound-off.png", {220, 850}), .action = ButtonAction::soundOff},
      {.look = {.id = "paddleLeftButton",
                .normalPicture = "paddle-button-left-up.png",
                .pressedPicture = "paddle-button-left-press.png",
                .size = {120, 120},
                .centre = {90, 919}}},
      {.look = {.id = "paddleRightButton",
                .normalPicture = "paddle-button-right-up.png",
                .pressedPicture = "paddle-button-right-press.png",
                .size = {120, 120},
                .centre = {512, 919}}},
  }};
}

MenuFrame::MenuFrame(Engine& engine, Group& root, Scope& scope) : engine_(engine), root_(root), scope_(scope) {}

// After a clean the handle has been reset, so the sound is not disposed a second time here.
MenuFrame::~MenuFrame() {
  if (click_.valid()) engine_.audio().dispose(click_);
}

void MenuFrame::runCollection() { ++collections_; }

void MenuFrame::startCollectionTimer() {
  // The final 0 makes the timer repeat until release cancels it.
  collectionTimer_ = scope_.after(kCollectionPeriodMs, [this] { runCollection(); }, 0);
}

bool MenuFrame::collectionTimerActive() const { return collectionTimer_.isActive(); }

void MenuFrame::loadClickSound() { click_ = engine_.audio().loadSound(kClickSound); }

void MenuFrame::buildSkyAndBleeds() {
  auto* sky = root_.add<Rect>(contentArea.width, contentArea.height);
  sky->name = "sky";
  sky->fill = libs::kSkyColor;
  sky->setPosition(contentCentre.x, contentCentre.y);
  sky_ = sky;
  // Names and pictures are matched by index, so kBleedNames must keep the order and length of
  // libs::kBleedPictures.
  for (std::size_t i = 0; i < libs::kBleedPictures.size(); ++i) {
    const auto& [file, area] = libs::kBleedPictures[i];
    addPicture(root_, {kBleedNames[i], file, {area.width, area.height}, centreOf(area)});
  }
}

void MenuFrame::buildCabinetFront() { cabinetFront_ = addPicture(root_, kCabinetFront); }

// Later objects lie over earlier ones, so the sky must come before the bleeds and the cabinet
// front last.
void MenuFrame::openFrame() {
  runCollection();
  startCollectionTimer();
  loadClickSound();
  buildSkyAndBleeds();
  buildCabinetFront();
}

ImageButton* MenuFrame::addButton(Group& group, const MenuButton& row) {
  ImageButton* button = libs::addMenuButton(group, row.look);
  // A decoration gets no handler. The others copy the target into a string, since the row's view
  // may point at a caller's local, and capture this, so the frame must outlive any touch on its
  // buttons.
  if (row.action != ButtonAction::none)
    button->onRelease = [this, action = row.action, target = std::string(row.target)](const ButtonEvent&) {
      onRelease(action, target);
    };
  return button;
}

void MenuFrame::buildButtons(std::span<const MenuButton> buttons) {
  for (const MenuButton& button : buttons) addButton(root_, button);
}

void MenuFrame::onRelease(ButtonAction action, const std::string& target) {
  switch (action) {
    case ButtonAction::leave:
      // Checked before the click so that a second finger lifted during a leave makes no sound;
      // leaveScreen checks again because it can also be called directly.
      if (leaving_) return;
      playClick();
      leaveScreen(target);
      break;
    case ButtonAction::clickOnly:
      playClick();
      break;
    case ButtonAction::soundOn:
    case ButtonAction::soundOff:
      libs::switchSound(engine_.audio(), click_, action == ButtonAction::soundOn);
      break;
    case ButtonAction::none:
      break;
  }
}

// The task is kept so that release can cancel the listener.
void MenuFrame::listenForSystemEvents() { systemListener_ = libs::quitOnApplicationExit(scope_, engine_.device()); }

void MenuFrame::playClick() { engine_.audio().play(click_); }

// Tests and sets in one step: the first call returns true, later ones false. A screen with its own
// way of leaving calls this instead of leaveScreen.
bool MenuFrame::beginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void MenuFrame::leaveScreen(const std::string& sceneName) {
  // A scene this build does not have would leave the player on a black screen: stay instead.
  if (!engine_.scenes().has(sceneName)) {
    // The leave has not been claimed yet, so the buttons go on working after this return. The log
    // function may be unset.
    if (engine_.log()) engine_.log()("no scene named '" + sceneName + "' to leave for");
    return;
  }
  // Claimed only after the scene is known to exist; claimed earlier, a missing scene would leave
  // the leave buttons dead for the rest of the visit.
  if (!beginLeaving()) return;
  // The cover hides what stays in the root group, such as the buttons; removeMainObjects takes
  // away just three objects.
  auto* cover = addBleedRect(root_, "blackCover", kCoverFill);
  cover->toFront();
  blackCover_ = cover;
  removeMainObjects();
  engine_.scenes().gotoScene(sceneName, Effect::crossfade);
}

void MenuFrame::removeMainObjects() {
  // A watch gives null for an object that was never built, as on a screen without a cabinet front
  // or main picture, so each is tested first.
  if (Rect* sky = sky_.get()) sky->removeSelf();
  if (Image* front = cabinetFront_.get()) front->removeSelf();
  if (DisplayObject* picture = mainPicture_.get()) picture->removeSelf();
  sky_ = {};
  cabinetFront_ = {};
  mainPicture_ = {};
}

void MenuFrame::release() {
  scope_.cancel(systemListener_);
  // Playback stops before the click sound is disposed, and the handle is then emptied for the
  // destructor's check.
  engine_.audio().stopAll();
  engine_.audio().dispose(click_);
  click_ = {};
  scope_.cancel(collectionTimer_);
}

void MenuFrame::forgetObjects() {
  sky_ = {};
  cabinetFront_ = {};
  mainPicture_ = {};
  blackCover_ = {};
}

void MenuFrame::clean() {
  release();
  forgetObjects();
}

}  // namespace tiltwick::screens
