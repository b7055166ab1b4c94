#pragma once
// The earlier title screen, "main-screen-old1": the title on the menu frame with the logo
// standing still, the exit listener, and the cross-promotion panel hanging above the top edge of
// the screen, placed for the window's pixel size. Like the title it offers the rating two seconds
// after entry while the player may still be asked. Nothing in the game leads here.
//
// clean cancels, after the frame's own steps, every tween of the tween manager, every timer of
// the second FrameTimer registry and the pending rating offer, and nothing else of anyone's.
#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/scene/scene.h"
#include "libs/shared_state.h"
#include "screens/earlier_title/earlier_title_packages.h"
#include "screens/earlier_title/promotion_panel.h"
#include "screens/menu_frame.h"

namespace tiltwick::screens {

class EarlierTitleScreen : public engine::Scene {
 public:
  static constexpr double kRatingOfferDelayMs = 2000;

  // `packages` are loaded at the first entry and kept for the run.
  EarlierTitleScreen(engine::Engine& engine, libs::SharedState& shared, EarlierTitlePackages& packages);
  void clean() override;

  // Read by tests.
  MenuFrame& frame() { return frame_; }
  PromotionPanel& promotionPanel() { return *promotionPanel_; }
  EarlierTitlePackages& packages() { return packages_; }
  engine::Image* logo() const { return logo_.get(); }
  double letterboxExtraHeight() const { return letterboxExtraHeight_; }
  bool ratingOfferPending() const { return ratingOffer_.isActive(); }

 private:
  void scheduleRatingOffer();
  void measureLetterbox();
  void createStillLogo();
  void createPromotionPanel();

  engine::Engine& engine_;
  libs::SharedState& shared_;
  EarlierTitlePackages& packages_;
  MenuFrame frame_;
  // Kept apart from the scope's timers, which the frame's clean cancels before the panel's tweens.
  engine::TaskRef ratingOffer_;
  double letterboxExtraHeight_ = 0;
  engine::Watch<engine::Image> logo_;
  std::unique_ptr<PromotionPanel> promotionPanel_;
};

// Registers "main-screen-old1" with the packages it loads once a run. `shared` must outlive the
// scenes.
void registerEarlierTitleScreen(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::screens
