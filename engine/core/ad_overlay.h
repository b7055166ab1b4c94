#pragma once
// The stand-in interstitial as the player sees it: a full-screen card above everything that
// swallows every touch and closes the ad when tapped.
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/services/ad_plugin.h"

namespace tiltwick::engine {

class AdOverlay {
 public:
  AdOverlay(Group& parent, InterstitialAdPlugin& ads);
  // Shows or hides the card to match the plug-in, and keeps it on top.
  void update();

 private:
  InterstitialAdPlugin& ads_;
  Group* card_;
};

}  // namespace tiltwick::engine
