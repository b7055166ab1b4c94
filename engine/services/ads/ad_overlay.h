#pragma once
// The stand-in interstitial as the player sees it: an opaque full-screen card above everything
// that swallows every touch and closes the ad when tapped.
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/services/ads/full_screen_ad.h"

namespace tiltwick::engine {

// The card's texts and their font, as the game words them. An empty text draws nothing.
struct AdCardLook {
  std::string font;
  std::string title;
  std::string hint;
};

class AdOverlay {
 public:
  // `ads`: every source of full-screen ads (the plug-in, the generic interface); they must
  // outlive the card.
  AdOverlay(Group& parent, std::vector<FullScreenAd*> ads, const AdCardLook& look);
  // Shows the card while any of them shows an ad, and keeps it on top.
  void update();

 private:
  bool anyShown() const;

  std::vector<FullScreenAd*> ads_;
  Group* card_;
};

}  // namespace tiltwick::engine
