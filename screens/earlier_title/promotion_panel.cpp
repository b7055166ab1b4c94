#include "screens/earlier_title/promotion_panel.h"

#include <functional>
#include <string>

#include "engine/display/content_area.h"
#include "engine/display/stage.h"
#include "libs/common/rounding.h"

namespace tiltwick::screens {

using namespace engine;

namespace {

constexpr double kContentWidth = contentArea.width, kContentHeight = contentArea.height;
// Where each rest position lies below the screen's top edge.
constexpr double kClosedBelowTop = -420, kOpenBelowTop = 20;

constexpr Size kBoxSize{600, 400};
constexpr float kBoxCornerRadius = 10;
constexpr Color kBoxFill{0, 0, 0, 255};
constexpr const char* kTabPicture = "app-ads-popup/button-free-games4-up.png";
constexpr Size kTabSize{202, 94};
// Turned a quarter, the tab covers x 253–347 and y 309–511: it hangs 111 points below the box.
constexpr Point kTabCentre{300, 410};
constexpr float kTabRotation = 90;
constexpr Size kAdvertSize{600, 315};
constexpr Point kAdvertCentre{300, 140};
constexpr Size kIconSize{72, 72};
// The middle icon stands over the tab's upper end; the others 92 points apart beside it.
constexpr float kFirstIconX = 116, kIconPitch = 92, kIconY = 345;

// Acts on "began" alone and claims every phase, so nothing beneath hears the touch.
TouchListener onBegan(std::function<void()> action) {
  return [action = std::move(action)](TouchEvent& event) {
    if (event.phase == TouchPhase::began) action();
    return true;
  };
}

// Halves go up, as the screen's own arithmetic rounds.
float nearestWhole(double value) { return static_cast<float>(libs::common::round(value)); }

}  // namespace

double letterboxExtraHeight(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return 0;
  const double height = static_cast<double>(pixelHeight), width = static_cast<double>(pixelWidth);
  if (height / width <= kContentHeight / kContentWidth) return 0;
  return kContentWidth / width * height - kContentHeight;
}

PanelPositions panelPositions(double extraHeight) {
  const double top = -extraHeight / 2;
  return {nearestWhole(top + kClosedBelowTop), nearestWhole(top + kOpenBelowTop)};
}

PromotionPanel::PromotionPanel(Group& group, TweenManager& tweens, StorePopups& storePopups,
                               PanelPositions positions)
    : group_(group), tweens_(tweens), storePopups_(storePopups), positions_(positions) {
  createBox();
  group_.setPosition(0, positions_.closed);
  createTab();
  for (std::size_t row = 0; row < promotionList.size(); ++row) createRow(row);
}

void PromotionPanel::createBox() {
  auto* box = group_.add<RoundedRect>(kBoxSize.width, kBoxSize.height, kBoxCornerRadius);
  box->name = "panelBox";
  box->fill = kBoxFill;
  box->setPosition(kBoxSize.width / 2, kBoxSize.height / 2);
}

void PromotionPanel::createTab() {
  auto* tab = group_.add<Image>(kTabPicture, kTabSize.width, kTabSize.height);
  tab->name = "panelTab";
  tab->setPosition(kTabCentre.x, kTabCentre.y);
  tab->setRotation(kTabRotation);
  tab->setTouchListener(onBegan([this] { slide(); }));
  tab_ = tab;
}

void PromotionPanel::createRow(std::size_t row) {
  const PromotionRow& app = promotionList[row];
  const std::string number = std::to_string(row + 1);
  auto* advert = group_.add<Image>(std::string(app.advertPicture), kAdvertSize.width, kAdvertSize.height);
  advert->name = "advert" + number;
  advert->setPosition(kAdvertCentre.x, kAdvertCentre.y);
  advert->setTouchListener(onBegan([this, &app] { openStorePage(app); }));
  adverts_[row] = advert;
  auto* icon = group_.add<Image>(std::string(app.iconPicture), kIconSize.width, kIconSize.height);
  icon->name = "icon" + number;
  icon->setPosition(kFirstIconX + kIconPitch * static_cast<float>(row), kIconY);
  icon->setTouchListener(onBegan([this, row] { showAdvert(row); }));
  icons_[row] = icon;
}

void PromotionPanel::showFirstAdvert() { showAdvert(0); }

void PromotionPanel::slide() {
  const float target = isOpen() ? positions_.closed : positions_.open;
  tweens_.to(group_, {{Property::y, target}}, TweenOptions{kSlideMs});
}

void PromotionPanel::openStorePage(const PromotionRow& row) {
  // The identifiers go to the store popup as data; what it answers changes nothing here.
  StoreIds ids;
  ids.appStoreId = row.appStoreId;
  ids.androidPackageName = row.androidPackageName;
  ids.supportedAndroidStores.assign(kPromotionStores.begin(), kPromotionStores.end());
  storePopups_.showProductPage(ids);
}

void PromotionPanel::showAdvert(std::size_t row) {
  if (Image* advert = adverts_[row].get()) advert->toFront();
}

}  // namespace tiltwick::screens
