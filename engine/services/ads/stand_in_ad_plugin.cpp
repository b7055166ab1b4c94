/*
 * Plays an ad network on a clock that only update() advances. A load takes one script, and its ad
 * enters ready_ when the loaded report is delivered; show moves it to shown_, and closing it
 * queues the hidden report. Requests only schedule reports, and update() alone calls the listener.
 */
#include "engine/services/ads/stand_in_ad_plugin.h"

#include <algorithm>

namespace tiltwick::engine {

void StandInAdPlugin::init(const std::string& sdkKey, AdListener listener, AdInitOptions options) {
  sdkKey_ = sdkKey;
  listener_ = std::move(listener);
  options_ = options;
  ++initCount_;
  schedule(initDelayMs_, AdPhase::init, "");
}

void StandInAdPlugin::load(const std::string& adType) {
  loads_.add(adType);
  if (trace_) trace_("ad load");
  const AdScript script = scripts_.next();
  switch (script.outcome) {
    case AdOutcome::fill:
      // The ad travels inside the report, so with the default script isLoaded stays false until
      // 500 ms have passed and the report is handed out.
      schedule(script.delayMs, AdPhase::loaded, adType, {}, ReadyAd{adType, script.video});
      break;
    case AdOutcome::fail:
      schedule(script.delayMs, AdPhase::failed, adType, "no ad available");
      break;
    case AdOutcome::silent:
      break;
  }
}

void StandInAdPlugin::show(const std::string& adType) {
  shows_.add(adType);
  if (trace_) trace_("ad show");
  // Checked before ready_ is searched, so a refused show does not use up a loaded ad.
  if (shown_) {
    schedule(0, AdPhase::failed, adType, "an interstitial is already shown");
    return;
  }
  const auto found = std::find_if(ready_.begin(), ready_.end(),
                                  [&](const ReadyAd& ad) { return ad.type == adType; });
  if (found == ready_.end()) {
    schedule(0, AdPhase::failed, adType, "no interstitial is loaded");
    return;
  }
  shown_ = *found;
  // One entry goes per show, so two loads of a type allow two shows.
  ready_.erase(found);
  // An absolute time on the report clock: shown at 10000 with the default 3000, the ad closes at
  // 13000.
  closesAtMs_ = reports_.nowMs() + autoCloseMs_;
  schedule(0, AdPhase::displayed, adType);
  if (shown_->video) schedule(0, AdPhase::playbackBegan, adType);
}

bool StandInAdPlugin::isLoaded(const std::string& adType) const {
  return std::any_of(ready_.begin(), ready_.end(),
                     [&](const ReadyAd& ad) { return ad.type == adType; });
}

void StandInAdPlugin::clickOverlay() {
  if (!shown_) return;
  // Queued before closeOverlay so that clicked precedes hidden; reports due at the same time keep
  // the order they were made in.
  schedule(0, AdPhase::clicked, shown_->type);
  closeOverlay();
}

void StandInAdPlugin::closeOverlay() {
  if (!shown_) return;
  const ReadyAd closed = *shown_;
  shown_.reset();
  schedule(0, AdPhase::hidden, closed.type);
  if (closed.video) schedule(0, AdPhase::playbackEnded, closed.type);
}

void StandInAdPlugin::schedule(double delayMs, AdPhase phase, const std::string& type,
                               std::string failure, std::optional<ReadyAd> becomesReady) {
  AdEvent event;
  event.provider = providerName;
  event.phase = adPhaseName(phase);
  event.type = type;
  // The failure text alone decides isError, so a failed report needs a non-empty one.
  event.isError = !failure.empty();
  event.response = std::move(failure);
  reports_.schedule(delayMs, {std::move(event), std::move(becomesReady)});
}

void StandInAdPlugin::update(double elapsedMs) {
  reports_.advance(elapsedMs);
  // Closing before takeDue lets the hidden report go out in this same update.
  if (shown_ && reports_.nowMs() >= closesAtMs_) closeOverlay();

  // Only what is due now; reports caused by the listener wait for the next update.
  for (Report& report : reports_.takeDue()) {
    // Done before the listener is called, so it can show the ad straight from the loaded report.
    if (report.becomesReady) ready_.push_back(*report.becomesReady);
    delivered_.add(report.event);
    if (trace_ && adPhaseFromName(report.event.phase) == AdPhase::hidden) trace_("ad hidden");
    const AdListener listener = listener_;  // the listener may re-initialise the plug-in
    if (listener) listener(report.event);
  }
}

}  // namespace tiltwick::engine
