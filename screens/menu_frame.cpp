#include "screens/menu_frame.h"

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
constexpr FramePicture kCabinetFront{"cabinetFront", "pinball-front-main.png", {600, 1024}, {300, 512}};

constexpr Color kWhite{255, 255, 255, 255};

Image* addPicture(Group& group, const FramePicture& picture) {
  auto* image = group.add<Image>(picture.file, picture.size.width, picture.size.height);
  image->name = picture.name;
  image->setPosition(picture.centre.x, picture.centre.y);
  return image;
}

}  // namespace

std::array<MenuButton, 7> standardButtonRow(ThirdButton third, std::string_view levelsTarget) {
  const bool help = third == ThirdButton::help;
  const ButtonAction levels = levelsTarget.empty() ? ButtonAction::clickOnly : ButtonAction::leave;
  // The flipper buttons stand 210 points left and 212 right of the centre line, as drawn.
  return {{
      {"gamesButton", "button-up.png", "button-over.png", 280, 50, 1, "LEVELS", 20, kWhite, {300, 740}, levels,
       levelsTarget},
      {"moreGamesButton", "button-up.png", "button-over.png", 280, 50, 1, "MORE GAMES", 20, kWhite, {300, 790},
       ButtonAction::leave, sceneName(SceneId::moreGames)},
      help ? MenuButton{"helpScreenButton", "button-help.png", "button-help.png", 50, 50, 0.5f, "", 20, kWhite,
                        {300, 850}, ButtonAction::leave, sceneName(SceneId::help)}
           : MenuButton{"mainScreenButton", "button-home.png", "button-home.png", 50, 50, 0.5f, "", 20, kWhite,
                        {300, 850}, ButtonAction::leave, sceneName(SceneId::title)},
      {"soundOnButton", "button-sound-on.png", "button-sound-on.png", 50, 50, 0.5f, "", 20, kWhite, {380, 850},
       ButtonAction::soundOn, ""},
      {"soundOffButton", "button-sound-off.png", "button-sound-off.png", 50, 50, 0.5f, "", 20, kWhite, {220, 850},
       ButtonAction::soundOff, ""},
      {"paddleLeftButton", "paddle-button-left-up.png", "paddle-button-left-press.png", 120, 120, 1, "", 20, kWhite,
       {90, 919}, ButtonAction::none, ""},
      {"paddleRightButton", "paddle-button-right-up.png", "paddle-button-right-press.png", 120, 120, 1, "", 20,
       kWhite, {512, 919}, ButtonAction::none, ""},
  }};
}

MenuFrame::MenuFrame(Engine& engine, Group& root, Scope& scope) : engine_(engine), root_(root), scope_(scope) {}

MenuFrame::~MenuFrame() {
  if (click_.valid()) engine_.audio().dispose(click_);
}

void MenuFrame::runCollection() { ++collections_; }

void MenuFrame::startCollectionTimer() {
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
  for (std::size_t i = 0; i < libs::kBleedPictures.size(); ++i) {
    const auto& [file, area] = libs::kBleedPictures[i];
    addPicture(root_, {kBleedNames[i], file, {area.width, area.height}, centreOf(area)});
  }
}

void MenuFrame::buildCabinetFront() { cabinetFront_ = addPicture(root_, kCabinetFront); }

ImageButton* MenuFrame::addButton(Group& group, const MenuButton& look) {
  ImageButtonDef def;
  def.normalImage = look.normalPicture;
  def.pressedImage = look.pressedPicture;
  def.width = look.width;
  def.height = look.height;
  def.pressedAlpha = look.pressedAlpha;
  def.text = look.text;
  def.font = kFont;
  def.fontSize = look.textSize;
  def.textColor = look.textColor;
  def.id = std::string(look.id);
  auto* button = group.add<ImageButton>(def);
  button->name = look.id;
  button->setPosition(look.centre.x, look.centre.y);
  if (look.action != ButtonAction::none)
    button->onRelease = [this, action = look.action, target = std::string(look.target)](const ButtonEvent&) {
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
      if (leaving_) return;
      playClick();
      leaveScreen(target);
      break;
    case ButtonAction::clickOnly:
      playClick();
      break;
    case ButtonAction::soundOn:
      // Louder first, so that this click is heard.
      engine_.audio().setMasterVolume(1);
      playClick();
      break;
    case ButtonAction::soundOff:
      engine_.audio().setMasterVolume(0);
      break;
    case ButtonAction::none:
      break;
  }
}

void MenuFrame::listenForSystemEvents() {
  systemListener_ = scope_.onSystemEvent([this](const SystemEvent& event) {
    if (event.type == SystemEventType::applicationExit && engine_.device().environment() == Environment::device)
      engine_.device().quit();
  });
}

void MenuFrame::playClick() { engine_.audio().play(click_); }

bool MenuFrame::beginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void MenuFrame::leaveScreen(const std::string& sceneName) {
  // A scene this build does not have would leave the player on a black screen: stay instead.
  if (!engine_.scenes().has(sceneName)) {
    if (engine_.log()) engine_.log()("no scene named '" + sceneName + "' to leave for");
    return;
  }
  if (!beginLeaving()) return;
  auto* cover = addBleedRect(root_, "blackCover", kCoverFill);
  cover->toFront();
  blackCover_ = cover;
  removeMainObjects();
  engine_.scenes().gotoScene(sceneName, Effect::crossfade);
}

void MenuFrame::removeMainObjects() {
  if (Rect* sky = sky_.get()) sky->removeSelf();
  if (Image* front = cabinetFront_.get()) front->removeSelf();
  if (DisplayObject* picture = mainPicture_.get()) picture->removeSelf();
  sky_ = {};
  cabinetFront_ = {};
  mainPicture_ = {};
}

void MenuFrame::clean() {
  scope_.cancelSystemListeners();
  engine_.audio().stopAll();
  engine_.audio().dispose(click_);
  click_ = {};
  scope_.cancelTimers();
  sky_ = {};
  cabinetFront_ = {};
  mainPicture_ = {};
  blackCover_ = {};
}

}  // namespace tiltwick::screens
