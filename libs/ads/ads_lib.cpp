/*
 * Starts the ad plug-in and answers its reports. A call to showAd only requests a load; the loaded
 * report triggers the show, and a closing report sets adCount to 0, so one ad's course runs
 * through the listener and not through a single call.
 */
#include "libs/ads/ads_lib.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "libs/ads/ad_sdk_key.h"
#include "libs/immersive_mode.h"

namespace tiltwick::libs {

engine::AdListener makeAdListener(engine::InterstitialAdPlugin& plugin, engine::Device& device,
                                  SharedState& shared) {
  return [&plugin, &device, &shared](const engine::AdEvent& event) {
    const std::optional<engine::AdPhase> phase = engine::adPhaseFromName(event.phase);
    // A phase name that is not recognised changes nothing.
    if (!phase) return;
    switch (*phase) {
      case engine::AdPhase::init:
        plugin.setAgeRestricted(true);
        break;
      case engine::AdPhase::loaded:
        plugin.show(kInterstitial);
        break;
      // Either report counts as the end. If both arrive, the second just writes the same 0 and
      // applies immersive mode again.
      case engine::AdPhase::hidden:
      case engine::AdPhase::playbackEnded:
        shared.adCount = 0;
        applyImmersiveMode(device);
        break;
      case engine::AdPhase::failed:
        // The loader gave adCount its value; it goes on at its limit and the next start asks again.
        applyImmersiveMode(device);
        break;
      case engine::AdPhase::displayed:
      case engine::AdPhase::playbackBegan:
      case engine::AdPhase::clicked:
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
