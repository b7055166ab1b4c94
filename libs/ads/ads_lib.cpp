#include "libs/ads/ads_lib.h"

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "libs/ads/ad_sdk_key.h"
#include "libs/immersive_mode.h"

namespace tiltwick::libs {
namespace {

enum class AdReaction { none, markAgeRestricted, showInterstitial, closed, failed };

// What each reported phase leads to; a phase not listed leads to nothing.
const std::map<std::string, AdReaction, std::less<>>& reactions() {
  static const std::map<std::string, AdReaction, std::less<>> table = {
      {"init", AdReaction::markAgeRestricted},
      {"loaded", AdReaction::showInterstitial},
      {"hidden", AdReaction::closed},
      {"playbackEnded", AdReaction::closed},
      {"failed", AdReaction::failed},
  };
  return table;
}

}  // namespace

engine::AdListener makeAdListener(engine::InterstitialAdPlugin& plugin, engine::Device& device,
                                  SharedState& shared) {
  return [&plugin, &device, &shared](const engine::AdEvent& event) {
    const auto found = reactions().find(event.phase);
    switch (found == reactions().end() ? AdReaction::none : found->second) {
      case AdReaction::markAgeRestricted:
        plugin.setAgeRestricted(true);
        break;
      case AdReaction::showInterstitial:
        plugin.show(kInterstitial);
        break;
      case AdReaction::closed:
        shared.adCount = 0;
        applyImmersiveMode(device);
        break;
      case AdReaction::failed:
        // The loader gave adCount its value; it goes on at its limit and the next start asks again.
        applyImmersiveMode(device);
        break;
      case AdReaction::none:
        break;
    }
  };
}

void loadAdsLib(engine::Engine& engine, SharedState& shared) {
  engine::InterstitialAdPlugin& plugin = engine.services().ads;
  plugin.init(std::string(adNetworkSdkKey()), makeAdListener(plugin, engine.device(), shared),
              {.verboseLogging = false});
  shared.showAd = [&plugin] { plugin.load(kInterstitial); };
}

}  // namespace tiltwick::libs
