/*
 * Builds the card once, hidden, and from then on lets the plug-in decide whether it shows. A tap
 * only tells the plug-in to dismiss; the card itself disappears at the next update().
 */
#include "engine/core/ad_overlay.h"

#include "engine/render/letterbox.h"

namespace tiltwick::engine {

AdOverlay::AdOverlay(Group& parent, InterstitialAdPlugin& ads, const AdCardLook& look)
    : ads_(ads), card_(parent.add<Group>()) {
  card_->name = "adOverlay";
  auto* shade = card_->add<Rect>(bleedArea.width, bleedArea.height);
  shade->setPosition(contentCentre.x, contentCentre.y);
  shade->fill = {10, 14, 30, 235};
  // Only an ended touch dismisses the ad, not a cancelled one. The listener holds this, so the
  // overlay must outlive its use.
  shade->setTouchListener([this](TouchEvent& e) {
    if (e.phase == TouchPhase::ended) ads_.dismissOverlay();
    return true;
  });
  if (!look.title.empty()) {
    auto* title = card_->add<Text>(look.title, look.font, 40.0f);
    title->setPosition(contentCentre.x, contentCentre.y - 32);
  }
  if (!look.hint.empty()) {
    auto* hint = card_->add<Text>(look.hint, look.font, 24.0f);
    hint->setColor({180, 190, 220, 255});
    hint->setPosition(contentCentre.x, contentCentre.y + 48);
  }
  card_->setVisible(false);
}

void AdOverlay::update() {
  const bool shown = ads_.overlayShown();
  card_->setVisible(shown);
  if (shown) card_->toFront();
}

}  // namespace tiltwick::engine
