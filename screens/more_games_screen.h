#pragma once
// The more-games screen, "apps-screen": the sky and the bleeds under a dark veil, ten banners of
// the maker's other apps, each opening that app's store page, and Close back to the title. It
// has the frame's collection, click, exit listener and clean, but no cabinet front, no standard
// row and no black cover: Close takes the banners away and cross-fades.
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "screens/menu_frame.h"
#include "screens/more_games_list.h"

namespace tiltwick::screens {

class MoreGamesScreen : public engine::Scene {
 public:
  explicit MoreGamesScreen(engine::Engine& engine);
  void clean() override;

  MenuFrame& frame() { return frame_; }
  engine::Group& bannerGroup() const { return *bannerGroup_; }

 private:
  void createVeil();
  void createBanners();
  void createCloseButton();
  void onBannerRelease(const PromotedApp& app);
  void onCloseRelease();

  engine::Engine& engine_;
  MenuFrame frame_;
  engine::Group* bannerGroup_ = nullptr;
};

}  // namespace tiltwick::screens
