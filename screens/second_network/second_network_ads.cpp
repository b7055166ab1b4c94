/*
 * Requests interstitials and turns ad events into retries. A failed start raises the count and
 * schedules showAd2, whose own failure comes back through adNetworkListener, until the limit is
 * reached or an ad ends.
 */
#include "screens/second_network/second_network_ads.h"

#include "libs/ads/ads_lib.h"

namespace tiltwick::screens {

SecondNetworkAds::SecondNetworkAds(engine::GenericAds& ads, engine::Timers& timers, libs::SharedState& shared)
    : ads_(ads), timers_(timers), shared_(shared) {}

void SecondNetworkAds::showAd() { ads_.show(libs::kInterstitial, {.disableBackButton = true}); }

void SecondNetworkAds::showAd2() { showAd(); }

void SecondNetworkAds::hideAd() {
  ads_.hide();
  adRetryTimer_.reset();
}

void SecondNetworkAds::adNetworkListener(const engine::GenericAdEvent& event) {
  if (event.type == engine::kAdStartEvent && event.isError) {
    ++adRetryCount_;
    // Failures 1 and 2 each schedule a retry; failure 3 hides the ad and the count starts again
    // from 0.
    if (adRetryCount_ >= kFailuresGivenUpAt) {
      hideAd();
      adRetryCount_ = 0;
    } else {
      scheduleRetry();
    }
  } else if (event.type == engine::kAdEndEvent) {
    shared_.adCount = 0;
    adRetryCount_ = 0;
  }
}

void SecondNetworkAds::scheduleRetry() {
  std::erase_if(earlierRetries_, [](const engine::TaskHandle& retry) { return !retry.isActive(); });
  // Kept in the list, so that assigning the new timer leaves the waiting one alone.
  if (adRetryTimer_.isActive()) earlierRetries_.push_back(std::move(adRetryTimer_));
  adRetryTimer_ = timers_.performWithDelay(kRetryDelayMs, [this] { showAd2(); });
}

}  // namespace tiltwick::screens
