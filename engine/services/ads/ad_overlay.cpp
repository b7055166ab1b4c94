/*
 * Builds a hidden card once, then lets update() poll the ads and switch its visibility. A tap only
 * dismisses the ads; the card itself disappears at the next update().
 */
#include "engine/services/ads/ad_overlay.h"

#include "engine/display/content_area.h"

namespace tiltwick::engine {

AdOverlay::AdOverlay(Group& parent, std::vector<FullScreenAd*> ads, const AdCardLook& look)
    : ads_(std::move(ads)), card_(parent.add<Group>()) {
  card_->name = "adOverlay";
  auto* shade = card_->add<Rect>(bleedArea.width, bleedArea.height);
  shade->setPosition(contentCentre.x, contentCentre.y);
  shade->fill = {10, 14, 30, 255};  // opaque, as a real interstitial hides the game
  // Dismissal waits for the touch to end, while true is returned for every phase. The listener
  // captures this, so the overlay must stay at its address while the card can be touched.
  shade->setTouchListener([this](TouchEvent& e) {
    if (e.phase == TouchPhase::ended)
      for (FullScreenAd* ad : ads_)
        if (ad->overlayShown()) ad->dismissOverlay();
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

bool AdOverlay::anyShown() const {
  for (const FullScreenAd* ad : ads_)
    if (ad->overlayShown()) return true;
  return false;
}

void AdOverlay::update() {
  const bool shown = anyShown();
  card_->setVisible(shown);
  // Repeated on each update, since views added to the parent meanwhile could cover the card.
  if (shown) card_->toFront();
}

}  // namespace tiltwick::engine
