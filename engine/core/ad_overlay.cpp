#include "engine/core/ad_overlay.h"

namespace tiltwick::engine {

AdOverlay::AdOverlay(Group& parent, InterstitialAdPlugin& ads) : ads_(ads), card_(parent.add<Group>()) {
  auto* shade = card_->add<Rect>(768.0f, 1136.0f);
  shade->setPosition(300, 512);
  shade->fill = {10, 14, 30, 235};
  shade->setTouchListener([this](TouchEvent& e) {
    if (e.phase == TouchPhase::ended) ads_.dismissOverlay();
    return true;
  });
  auto* title = card_->add<Text>("ADVERTISEMENT", "DroidSans-Bold", 40.0f);
  title->setPosition(300, 480);
  auto* hint = card_->add<Text>("tap to close", "DroidSans-Bold", 24.0f);
  hint->setColor({180, 190, 220, 255});
  hint->setPosition(300, 560);
  card_->setVisible(false);
}

void AdOverlay::update() {
  const bool shown = ads_.overlayShown();
  card_->setVisible(shown);
  if (shown) card_->toFront();
}

}  // namespace tiltwick::engine
