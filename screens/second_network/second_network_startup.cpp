/*
 * Runs the shared opening steps, ties a SecondNetworkAds to the generic ads interface and to the
 * shared state, then runs the shared closing steps. The ads come before the closing steps because
 * those ask for the title, which then finds showAd and hideAd already set.
 */
#include "screens/second_network/second_network_startup.h"

#include <string>

#include "engine/core/engine.h"
#include "screens/second_network/second_ad_network_settings.h"

namespace tiltwick::screens {

std::shared_ptr<SecondNetworkAds> startGameOnSecondAdNetwork(engine::Engine& engine, libs::SharedState& shared,
                                                             const StartUpObserver& observer) {
  runOpeningSteps(engine, shared, observer);
  engine::Group& startUpGroup = createStartUpGroup(engine, observer);

  engine::GenericAds& genericAds = engine.services().genericAds;
  auto ads = std::make_shared<SecondNetworkAds>(genericAds, engine.timers(), shared);
  reportStep(observer, StartUpStep::makeGenericAdsAvailable);
  // The retry count starts at 0 and no retry waits: the object is new.
  shared.adCount = kSecondNetworkAdCountAtStart;
  reportStep(observer, StartUpStep::setAdCounters);
  const SecondAdNetwork network = secondAdNetwork();
  // The listener holds the shared pointer by value, as do the two functions below, so the ads
  // object stays alive even if the caller drops the returned pointer.
  genericAds.init(std::string(network.name), std::string(network.appId),
                  [ads](const engine::GenericAdEvent& event) { ads->adNetworkListener(event); });
  reportStep(observer, StartUpStep::initGenericAds);
  shared.showAd = [ads] { ads->showAd(); };
  shared.hideAd = [ads] { ads->hideAd(); };
  reportStep(observer, StartUpStep::defineAdFunctions);

  runClosingSteps(engine, startUpGroup, observer);
  return ads;
}

}  // namespace tiltwick::screens
