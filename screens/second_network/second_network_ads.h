#pragma once
// The ads of the start-up for a second ad network: showAd, showAd2 and hideAd over the generic
// ads interface, and adNetworkListener, which asks again, 2500 ms later, for an interstitial that
// failed to start, gives up at the third failure in a row, and sets adCount to 0 when an ad
// ends. One count and one retry timer serve every request of the run, whichever loader made it.
//
// The retry timer is a millisecond timer of the run, not of a scene: the FrameTimer cancels of
// the loaders and tables and the scene changes leave it, and it fires over whatever scene is
// current then. hideAd may run at any time: cancelling a retry that has already fired does
// nothing. A retry scheduled while an earlier one still waits takes its place in adRetryTimer;
// the earlier one still fires.
#include <vector>

#include "engine/services/ads/generic_ads.h"
#include "engine/timing/timers.h"
#include "libs/shared_state.h"

namespace tiltwick::screens {

class SecondNetworkAds {
 public:
  static constexpr double kRetryDelayMs = 2500;
  // The failure in a row that is given up on.
  static constexpr int kFailuresGivenUpAt = 3;

  // `ads`, `timers` and `shared` must outlive the object.
  SecondNetworkAds(engine::GenericAds& ads, engine::Timers& timers, libs::SharedState& shared);
  SecondNetworkAds(const SecondNetworkAds&) = delete;
  SecondNetworkAds& operator=(const SecondNetworkAds&) = delete;

  // An interstitial, with the device's back button disabled while it shows.
  void showAd();
  // The retry's request: the same as showAd.
  void showAd2();
  // Hides the ad, then cancels the retry in adRetryTimer if it still waits.
  void hideAd();
  // Every event of the ads interface; only "adStart" with its error flag and "adEnd" count.
  void adNetworkListener(const engine::GenericAdEvent& event);

  // Read by tests.
  int adRetryCount() const { return adRetryCount_; }
  bool retryPending() const { return adRetryTimer_.isActive(); }

 private:
  void scheduleRetry();

  engine::GenericAds& ads_;
  engine::Timers& timers_;
  libs::SharedState& shared_;
  int adRetryCount_ = 0;
  engine::TaskHandle adRetryTimer_;
  std::vector<engine::TaskHandle> earlierRetries_;  // replaced in adRetryTimer but not yet fired
};

}  // namespace tiltwick::screens
