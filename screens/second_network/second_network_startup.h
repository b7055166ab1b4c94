#pragma once
// The start-up for a build that takes its interstitials from a second ad network through the
// generic ads interface, run in place of the game's own (--start-up second-ad-network). It runs
// the live start-up's steps with three changes: no settings file is opened or written, adCount
// starts at 8, and the ads are SecondNetworkAds's in place of the ad plug-in's, so nothing marks
// the player as age-restricted and no system-UI mode is set again after an ad.
#include <memory>

#include "libs/shared_state.h"
#include "screens/second_network/second_network_ads.h"
#include "screens/startup.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::screens {

inline constexpr const char* kSecondAdNetworkStartUp = "second-ad-network";
inline constexpr int kSecondNetworkAdCountAtStart = 8;

// `shared` must outlive the engine's scenes. The ads object lives for as long as anything can
// call it (shared.showAd, shared.hideAd, the ads interface's listener); it is returned for tests.
// Enters "main-screen" at the end of the next frame.
std::shared_ptr<SecondNetworkAds> startGameOnSecondAdNetwork(engine::Engine& engine, libs::SharedState& shared,
                                                             const StartUpObserver& observer = {});

}  // namespace tiltwick::screens
