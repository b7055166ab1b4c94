#pragma once
// The game's one link to the interstitial-ad network. Loading it initialises the plug-in with
// the SDK key, verbose logging off and the listener below, and defines showAd; the listener
// sets adCount to 0 when an interstitial has closed, which the waiting level loader polls for.
// Reports arrive between frames, on the frame loop's thread, so nothing here locks; a report
// that arrives after its loader has gone on is handled the same way over whatever scene is
// current.
#include "engine/services/ads/ad_plugin.h"
#include "libs/shared_state.h"

namespace tiltwick::engine {
class Device;
class Engine;
}  // namespace tiltwick::engine

namespace tiltwick::libs {

// Every request and show names this ad type.
inline constexpr const char* kInterstitial = "interstitial";

// Once per run, by the start-up: initialises the engine's ad plug-in and sets shared.showAd,
// which asks the plug-in for one interstitial per call. `engine` and `shared` must outlive the
// plug-in's last report.
void loadAdsLib(engine::Engine& engine, SharedState& shared);

// The listener loadAdsLib installs; it reads only the report's phase.
engine::AdListener makeAdListener(engine::InterstitialAdPlugin& plugin, engine::Device& device,
                                  SharedState& shared);

}  // namespace tiltwick::libs
