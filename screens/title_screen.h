#pragma once
// The title screen, "main-screen": the menu frame with the logo zooming in, the help button in the
// row, and the rating offer two seconds after entry while the player may still be asked. It has
// no exit listener. The logo's zoom is never cancelled: it ends by itself within 900 ms, and a
// logo removed before that ends it silently.
#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/scene/scene.h"
#include "libs/shared_state.h"
#include "screens/menu_frame.h"

namespace tiltwick::screens {

class TitleScreen : public engine::Scene {
 public:
  static constexpr double kRatingOfferDelayMs = 2000;
  static constexpr double kLogoZoomDelayMs = 200;
  static constexpr double kLogoZoomMs = 700;

  TitleScreen(engine::Engine& engine, libs::SharedState& shared);
  void clean() override;

  // Read by tests.
  MenuFrame& frame() { return frame_; }
  engine::Image* logo() const { return logo_.get(); }
  bool ratingOfferPending() const;

 private:
  void scheduleRatingOffer();
  void createLogo();

  libs::SharedState& shared_;
  MenuFrame frame_;
  engine::Watch<engine::Image> logo_;
  engine::TaskRef ratingOffer_;
};

}  // namespace tiltwick::screens
