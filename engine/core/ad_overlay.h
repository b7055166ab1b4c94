#pragma once
// The stand-in interstitial as the player sees it: a full-screen card above everything that
// swallows every touch and closes the ad when tapped.
#include <string>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/services/ad_plugin.h"

namespace tiltwick::engine {

// The card's texts and their font, as the game words them. An empty text draws nothing.
struct AdCardLook {
  std::string font;
  std::string title;
  std::string hint;
};

class AdOverlay {
 public:
  AdOverlay(Group& parent, InterstitialAdPlugin& ads, const AdCardLook& look);
  // Shows or hides the card to match the plug-in, and keeps it on top.
  void update();

 private:
  InterstitialAdPlugin& ads_;
  Group* card_;
};

}  // namespace tiltwick::engine
