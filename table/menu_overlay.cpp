/*
 * Builds a panel, banner pictures and buttons into a group the scene supplies, and turns button
 * releases into calls on the scene's hooks. A scene-changing button goes through act() and
 * leaveFor(), which plays the click and passes on the target's name; the menu button goes through
 * onMenuButtonRelease() to showBanner() or hide(). The display objects are held through watches,
 * so methods check that one is still there before using it.
 */
#include "table/menu_overlay.h"

#include "libs/menu_kit/menu_button.h"
#include "table/scene_catalogue.h"
#include "table/sprite_sheet1.h"

namespace tiltwick::table {

using namespace engine;

namespace {

// Covers x 16 to 585 and y 340 to 800; black at 150 of 255, so the table shows through.
constexpr float kPanelLeft = 16, kPanelTop = 340, kPanelWidth = 569, kPanelHeight = 460;
constexpr Color kPanelFill{0, 0, 0, 150};

// Every banner is a 500 × 160 picture centred here, above the buttons.
constexpr Point kBannerCentre{300, 435};
// Frame names, in OverlayBanner order; also the sprites' names.
constexpr std::array<const char*, 4> kBannerFrames{"main-menu-text", "game-over-complete", "game-over-failed",
                                                    "game-over-new-high-score-text"};

struct OverlayButton {
  libs::MenuButtonLook look;
  MenuOverlay::Action action;
};

// In stacking order, bottom to top; the picture-only buttons dim their own picture while held.
using Action = MenuOverlay::Action;
using libs::iconButton;
using libs::wideButton;
// buttons_ is filled in this order, and button() finds an id here and takes the same index there,
// so the two must stay in step.
constexpr std::array<OverlayButton, 7> kButtons{{
    {wideButton("replayButton", "REPLAY", {300, 540}), Action::replay},
    {wideButton("editButton", "EDIT LEVEL", {300, 590}), Action::editLevel},
    {wideButton("gamesButton", "LEVELS", {300, 640}), Action::levels},
    {wideButton("moreGamesButton", "MORE GAMES", {300, 690}), Action::moreGames},
    {iconButton("mainScreenButton", "button-home.png", {300, 750}), Action::mainScreen},
    {iconButton("soundOnButton", "button-sound-on.png", {380, 750}), Action::soundOn},
    {iconButton("soundOffButton", "button-sound-off.png", {220, 750}), Action::soundOff},
}};

// It sits in the HUD, outside the overlay, so it can be pressed while the overlay is shown.
constexpr libs::MenuButtonLook kMenuButton{.id = "menuButton",
                                           .normalPicture = "menu-button-up.png",
                                           .pressedPicture = "menu-button-over.png",
                                           .size = {80, 60},
                                           .centre = {550, 68}};

// The enum's values follow the order of kBannerFrames, so one number picks both the frame and the
// sprite in banners_: failed is 2, "game-over-failed". A new banner must take the same place in
// both.
std::size_t indexOf(OverlayBanner banner) { return static_cast<std::size_t>(banner); }

}  // namespace

MenuOverlay::MenuOverlay(Engine& engine, Group& menuOverlayGroup, const LevelSlot& slot, SoundHandle click, Hooks hooks)
    : engine_(engine), slot_(slot), click_(click), hooks_(std::move(hooks)), group_(&menuOverlayGroup) {
  if (!click_.valid()) {
    click_ = engine_.audio().loadSound(kClickSound);
    // Set only when the overlay's own load worked, so the destructor never disposes a handle that
    // the scene passed in.
    ownsClick_ = click_.valid();
  }
  auto* panel = menuOverlayGroup.add<Rect>(kPanelWidth, kPanelHeight);
  panel->name = "menuPanel";
  panel->fill = kPanelFill;
  // The position is the panel's centre, so half the size is added to the corner: 16 + 569 / 2 =
  // 300.5 and 340 + 460 / 2 = 570.
  panel->setPosition(kPanelLeft + kPanelWidth / 2, kPanelTop + kPanelHeight / 2);
  panel_ = panel;
  buildBanners(menuOverlayGroup);
  buildButtons(menuOverlayGroup);
}

MenuOverlay::~MenuOverlay() {
  // The buttons may outlive this object for a moment; they must not call back into it.
  for (const auto& button : buttons_)
    if (button) button->onRelease = nullptr;
  if (menuButton_) menuButton_->onRelease = nullptr;
  if (ownsClick_) engine_.audio().dispose(click_);
}

void MenuOverlay::buildBanners(Group& group) {
  const ImageSheet sheet = spriteSheet1::getSheet();
  for (std::size_t i = 0; i < kBannerFrames.size(); ++i) {
    auto* sprite = group.add<Sprite>(sheet, spriteSheet1::getFrameIndex(kBannerFrames[i]));
    sprite->name = kBannerFrames[i];
    sprite->setPosition(kBannerCentre.x, kBannerCentre.y);
    sprite->setVisible(false);
    banners_[i] = sprite;
  }
}

void MenuOverlay::buildButtons(Group& group) {
  // The loop writes one slot of buttons_ per table row; a row added without raising kButtonCount
  // would write past the end, so the build stops here instead.
  static_assert(kButtons.size() == kButtonCount);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    ImageButton* button = libs::addMenuButton(group, kButtons[i].look);
    const Action action = kButtons[i].action;
    // The action is captured by value because the local ends with each pass, while the handler
    // runs much later.
    button->onRelease = [this, action](const ButtonEvent&) { act(action); };
    button->setEnabled(inputEnabled_);
    buttons_[i] = button;
  }
}

ImageButton& MenuOverlay::addMenuButton(Group& levelGroup) {
  if (ImageButton* existing = menuButton_.get()) return *existing;
  ImageButton* button = libs::addMenuButton(levelGroup, kMenuButton);
  button->onRelease = [this](const ButtonEvent&) { onMenuButtonRelease(); };
  // The button may be made after setInputEnabled(false), so it takes the current setting and not
  // the default.
  button->setEnabled(inputEnabled_);
  menuButton_ = button;
  return *button;
}

void MenuOverlay::onMenuButtonRelease() {
  // The click sounds before the hook is asked, so a press that may not toggle the overlay is still
  // heard.
  playClick();
  if (!hooks_.menuToggleAllowed || !hooks_.menuToggleAllowed()) return;
  // Visibility is the only toggle state. An end-of-game banner also counts as shown, so a press
  // then hides it and the next press brings up the menu heading.
  if (isShown()) {
    hide();
  } else {
    showBanner(OverlayBanner::menuHeading);
  }
}

// Each path sees to its own click: leaveFor() plays it for the scene changes, EDIT LEVEL plays it
// here, and the sound buttons hand it to switchSound().
void MenuOverlay::act(Action action) {
  switch (action) {
    case Action::replay:
      leaveFor(slot_.loaderName());
      break;
    case Action::editLevel: {
      playClick();
      // The hook is copied first, as in leaveFor(), so the running function stays alive even if
      // the call destroys this overlay. Nothing after the call may touch a member.
      const auto onEditLevel = hooks_.onEditLevel;
      if (onEditLevel) onEditLevel();
      break;
    }
    case Action::levels:
      leaveFor(sceneName(SceneId::levelPage1));  // always the first page of levels, whichever page holds this one
      break;
    case Action::moreGames:
      leaveFor(sceneName(SceneId::moreGames));
      break;
    case Action::mainScreen:
      leaveFor(sceneName(SceneId::title));
      break;
    case Action::soundOn:
    case Action::soundOff:
      libs::switchSound(engine_.audio(), click_, action == Action::soundOn);
      break;
  }
}

void MenuOverlay::leaveFor(const std::string& targetScene) {
  playClick();
  // A copy: the leave may end the scene that owns this overlay.
  const auto onLeave = hooks_.onLeave;
  if (onLeave) onLeave(targetScene);
}

void MenuOverlay::playClick() { engine_.audio().play(click_); }

void MenuOverlay::showBanner(OverlayBanner banner) {
  Group* group = group_.get();
  if (!group) return;
  auto setShown = [this](OverlayBanner which, bool shown) {
    if (Sprite* sprite = this->banner(which)) sprite->setVisible(shown);
  };
  // Cases change only the banners they name. After complete, newBest leaves the complete picture
  // visible and, being stacked later at the same centre, is drawn over it.
  switch (banner) {
    case OverlayBanner::menuHeading:
      group->setVisible(true);
      setShown(OverlayBanner::menuHeading, true);
      // Only the menu look comes to the front by itself; after an end-of-game banner, a caller who
      // wants the overlay on top must call raise().
      group->toFront();
      break;
    case OverlayBanner::newBest:
      setShown(OverlayBanner::menuHeading, false);
      group->setVisible(true);
      setShown(OverlayBanner::newBest, true);
      break;
    case OverlayBanner::complete:
      setShown(OverlayBanner::menuHeading, false);
      group->setVisible(true);
      setShown(OverlayBanner::complete, true);
      setShown(OverlayBanner::failed, false);
      break;
    case OverlayBanner::failed:
      setShown(OverlayBanner::menuHeading, false);
      group->setVisible(true);
      setShown(OverlayBanner::complete, false);
      setShown(OverlayBanner::failed, true);
      break;
  }
}

void MenuOverlay::hide() {
  if (Group* group = group_.get()) group->setVisible(false);
  // Hiding the group alone would leave the sprites' own flags set, and an old banner would come
  // back at the next showBanner().
  for (const auto& sprite : banners_)
    if (sprite) sprite->setVisible(false);
}

void MenuOverlay::raise() {
  if (Group* group = group_.get()) group->toFront();
}

bool MenuOverlay::isShown() const {
  const Group* group = group_.get();
  return group && group->isVisible();
}

bool MenuOverlay::isBannerShown(OverlayBanner banner) const {
  const Sprite* sprite = this->banner(banner);
  // This is the sprite's own flag, whether or not the group around it is visible; hide() clears
  // both.
  return sprite && sprite->isVisible();
}

void MenuOverlay::setInputEnabled(bool enabled) {
  // The flag is stored as well as passed on, because addMenuButton() reads it for a button that
  // does not exist yet.
  inputEnabled_ = enabled;
  for (const auto& button : buttons_)
    if (button) button->setEnabled(enabled);
  if (menuButton_) menuButton_->setEnabled(enabled);
}

Sprite* MenuOverlay::banner(OverlayBanner banner) const {
  const std::size_t i = indexOf(banner);
  return i < banners_.size() ? banners_[i].get() : nullptr;
}

ImageButton* MenuOverlay::button(const std::string& id) const {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (id == kButtons[i].look.id) return buttons_[i].get();
  // Callers get nullptr both for an unknown id and for a known button that has gone.
  return nullptr;
}

}  // namespace tiltwick::table
