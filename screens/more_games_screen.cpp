/*
 * Stacks the promoted apps' banners over a dimmed sky, using the frame's steps one by one because
 * this screen has no cabinet front. A banner opens its app's store page and the screen stays;
 * Close claims the frame's one leave itself and goes to the title without the black cover.
 */
#include "screens/more_games_screen.h"

#include "screens/bleed_rect.h"
#include "table/scene_catalogue.h"

namespace tiltwick::screens {

using namespace engine;
using table::SceneId;
using table::sceneName;

namespace {

constexpr float kBannerWidth = 600, kBannerHeight = 90;
// Top edges 96 points apart: the tenth banner ends at 954, above Close at 964.
constexpr float kBannerPitch = 96;

// The wide button's look with a larger label.
constexpr libs::MenuButtonLook kCloseButton = [] {
  libs::MenuButtonLook look = libs::wideButton("closeButton", "Close", {300, 989});
  look.textSize = 22;
  return look;
}();

}  // namespace

MoreGamesScreen::MoreGamesScreen(Engine& engine)
    : Scene(engine.schedulers()), engine_(engine), frame_(engine, view(), scope()) {
  frame_.runCollection();
  frame_.startCollectionTimer();
  view().setPosition(0, 0);
  bannerGroup_ = view().add<Group>();
  bannerGroup_->name = "bannerGroup";
  frame_.runCollection();
  frame_.loadClickSound();
  frame_.buildSkyAndBleeds();
  createVeil();
  createBanners();
  createCloseButton();
  // The group was added before the sky and the veil and lies beneath them until it is raised here.
  bannerGroup_->toFront();
  frame_.listenForSystemEvents();
}

void MoreGamesScreen::createVeil() {
  addBleedRect(view(), "veil", {0, 0, 0, 100});
}

void MoreGamesScreen::createBanners() {
  for (std::size_t i = 0; i < moreGamesList.size(); ++i) {
    const PromotedApp& app = moreGamesList[i];
    ImageButtonDef def;
    def.normalImage = app.bannerPicture;
    def.pressedImage = app.bannerPicture;
    def.width = kBannerWidth;
    def.height = kBannerHeight;
    // The handler takes the identifiers from the list's row, not from this id.
    def.id = std::vector<std::string>{std::string(app.nookEan), std::string(app.appStoreId),
                                      std::string(app.androidPackageName)};
    auto* banner = bannerGroup_->add<ImageButton>(def);
    banner->name = "banner" + std::to_string(i + 1);
    // Position is the centre: the first banner sits at y 45, the tenth at 96 × 9 + 45 = 909,
    // spanning 864 to 954.
    banner->setPosition(kBannerWidth / 2, kBannerPitch * static_cast<float>(i) + kBannerHeight / 2);
    // The reference stays valid because moreGamesList has static storage.
    banner->onRelease = [this, &app](const ButtonEvent&) { onBannerRelease(app); };
  }
}

void MoreGamesScreen::createCloseButton() {
  ImageButton* close = libs::addMenuButton(view(), kCloseButton);
  close->onRelease = [this](const ButtonEvent&) { onCloseRelease(); };
}

void MoreGamesScreen::onBannerRelease(const PromotedApp& app) {
  frame_.playClick();
  // The identifiers go to the store popup as data, never through a shell or a command line.
  StoreIds ids;
  ids.appStoreId = app.appStoreId;
  ids.androidPackageName = app.androidPackageName;
  ids.nookEan = app.nookEan;
  ids.supportedAndroidStores.assign(kMoreGamesStores.begin(), kMoreGamesStores.end());
  engine_.services().storePopups.showProductPage(ids);
}

void MoreGamesScreen::onCloseRelease() {
  // Claimed before the click, so a repeated release is silent and asks for no second scene. The
  // banners are then removed from the last to the first until the group is empty, while the sky
  // and veil stay for the crossfade.
  if (!frame_.beginLeaving()) return;
  frame_.playClick();
  while (bannerGroup_->numChildren() > 0) bannerGroup_->child(bannerGroup_->numChildren() - 1)->removeSelf();
  engine_.scenes().gotoScene(sceneName(SceneId::title), Effect::crossfade);
}

void MoreGamesScreen::clean() { frame_.clean(); }

}  // namespace tiltwick::screens
