#pragma once
// The cross-promotion panel of the earlier title screen: a black rounded box that hangs above
// the screen's top edge with the adverts of five of the maker's apps in it, a row of icons that
// picks the advert on show, and a tab below the box that slides the panel down into view and
// back up. Tab, adverts and icons act on a touch's "began" and claim every phase.
//
// The panel's state is its y alone: at the open position it is open, anywhere else the tab opens
// it. A slide started while another runs wins over it and takes a full 300 ms; nothing happens
// when a slide ends. Both rest positions are whole numbers and a slide ends exactly on its
// target, so the open test can compare them exactly.
#include <array>
#include <cstddef>

#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/services/store/store_popups.h"
#include "screens/earlier_title/promotion_list.h"
#include "screens/earlier_title/tween_manager.h"

namespace tiltwick::screens {

// The height, in content points, by which a screen of pixelWidth × pixelHeight pixels shows more
// than the content area: 0 unless it is taller than the content area's shape. The content area is
// centred, so the screen's top edge lies at y = −letterboxExtraHeight / 2.
double letterboxExtraHeight(int pixelWidth, int pixelHeight);

// The panel group's y at rest, each rounded to the nearest whole number.
struct PanelPositions {
  float closed;  // only the lower end of the tab shows below the screen's top edge
  float open;    // the box's top edge 20 points below the screen's top edge
};
PanelPositions panelPositions(double letterboxExtraHeight);

class PromotionPanel {
 public:
  static constexpr double kSlideMs = 300;

  // Builds the box, puts the panel at the closed position and builds the tab, then each row's
  // advert and icon, into `group` (already in the screen's root group). The tweens, the store
  // popups and the group must outlive the panel's touches.
  PromotionPanel(engine::Group& group, TweenManager& tweens, engine::StorePopups& storePopups,
                 PanelPositions positions);
  PromotionPanel(const PromotionPanel&) = delete;
  PromotionPanel& operator=(const PromotionPanel&) = delete;

  // Row 1's advert to the front of the panel, where it shows until an icon is touched.
  void showFirstAdvert();

  // Read by tests.
  engine::Group& group() const { return group_; }
  const PanelPositions& positions() const { return positions_; }
  bool isOpen() const { return group_.y() == positions_.open; }
  engine::Image* tab() const { return tab_.get(); }
  // Rows counted from 0.
  engine::Image* advert(std::size_t row) const { return adverts_[row].get(); }
  engine::Image* icon(std::size_t row) const { return icons_[row].get(); }

 private:
  void createBox();
  void createTab();
  void createRow(std::size_t row);
  void slide();
  void openStorePage(const PromotionRow& row);
  void showAdvert(std::size_t row);

  engine::Group& group_;
  TweenManager& tweens_;
  engine::StorePopups& storePopups_;
  PanelPositions positions_;
  engine::Watch<engine::Image> tab_;
  std::array<engine::Watch<engine::Image>, promotionList.size()> adverts_;
  std::array<engine::Watch<engine::Image>, promotionList.size()> icons_;
};

}  // namespace tiltwick::screens
