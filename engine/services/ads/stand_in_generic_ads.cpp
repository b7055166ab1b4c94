#include "engine/services/ads/stand_in_generic_ads.h"

namespace tiltwick::engine {

void StandInGenericAds::init(const std::string& networkName, const std::string& appId,
                             GenericAdListener listener) {
  networkName_ = networkName;
  appId_ = appId;
  listener_ = std::move(listener);
  ++initCount_;
}

void StandInGenericAds::show(const std::string& adType, GenericAdShowOptions options) {
  shows_.add({adType, options.disableBackButton});
  if (trace_) trace_("generic ad show");
  const AdScript script = scripts_.next();
  switch (script.outcome) {
    case AdOutcome::fill:
      reports_.schedule(script.delayMs, {kAdStartEvent, false, adType});
      break;
    case AdOutcome::fail:
      reports_.schedule(script.delayMs, {kAdStartEvent, true, adType});
      break;
    case AdOutcome::silent:
      break;
  }
}

void StandInGenericAds::hide() {
  ++hides_;
  if (trace_) trace_("generic ad hide");
  closeOverlay();
}

void StandInGenericAds::closeOverlay() {
  if (!shown_) return;
  const std::string closed = *shown_;
  shown_.reset();
  reports_.schedule(0, {kAdEndEvent, false, closed});
}

void StandInGenericAds::update(double elapsedMs) {
  reports_.advance(elapsedMs);
  if (shown_ && reports_.nowMs() >= closesAtMs_) closeOverlay();

  // Only what is due now; events caused by the listener wait for the next update.
  for (GenericAdEvent& event : reports_.takeDue()) {
    if (event.type == kAdStartEvent && !event.isError) {
      // One ad on the screen at a time: a second that would start fails instead.
      if (shown_) {
        event.isError = true;
      } else {
        shown_ = event.adType;
        closesAtMs_ = reports_.nowMs() + autoCloseMs_;
      }
    }
    delivered_.add(event);
    if (trace_ && event.type == kAdEndEvent) trace_("generic ad end");
    const GenericAdListener listener = listener_;  // the listener may re-initialise the interface
    if (listener) listener(event);
  }
}

}  // namespace tiltwick::engine
