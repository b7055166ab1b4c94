/*
 * Plays a scripted ad plug-in on a clock that moves only in update(). Loads, shows and overlay
 * calls never reach the listener directly: they queue reports in scheduled_, and update() delivers
 * those that are due. A fill adds its ad to ready_ when its loaded report is delivered, show()
 * moves the ad to shown_, and closing clears shown_. A show therefore succeeds only after the
 * update that delivered the load.
 */
#include "engine/services/stand_in_ad_plugin.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tiltwick::engine {

void StandInAdPlugin::init(const std::string& sdkKey, AdListener listener, AdInitOptions options) {
  sdkKey_ = sdkKey;
  listener_ = std::move(listener);
  options_ = options;
  ++initCount_;
  schedule(initDelayMs_, AdPhase::init, "");
}

void StandInAdPlugin::load(const std::string& adType) {
  loads_.push_back(adType);
  if (trace_) trace_("ad load");
  // Scripted responses are used up one per load, oldest first; once they run out, loads get
  // defaultResponse_.
  AdScript script = defaultResponse_;
  if (!responses_.empty()) {
    script = responses_.front();
    responses_.pop_front();
  }
  switch (script.outcome) {
    case AdOutcome::fill:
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
  shows_.push_back(adType);
  if (trace_) trace_("ad show");
  // A refused show leaves ready_ untouched, so an ad loaded meanwhile can still be shown later.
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
  // Copied before the erase, which invalidates found.
  shown_ = *found;
  ready_.erase(found);
  closesAtMs_ = nowMs_ + autoCloseMs_;
  schedule(0, AdPhase::displayed, adType);
  if (shown_->video) schedule(0, AdPhase::playbackBegan, adType);
}

bool StandInAdPlugin::isLoaded(const std::string& adType) const {
  return std::any_of(ready_.begin(), ready_.end(),
                     [&](const ReadyAd& ad) { return ad.type == adType; });
}

void StandInAdPlugin::clickOverlay() {
  if (!shown_) return;
  // Queued ahead of the close, so at the same due time the lower sequence number puts clicked
  // before hidden.
  schedule(0, AdPhase::clicked, shown_->type);
  closeOverlay();
}

void StandInAdPlugin::closeOverlay() {
  if (!shown_) return;
  // The copy outlives the reset; both reports below still need the ad's type and video flag.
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
  event.isError = !failure.empty();
  event.response = std::move(failure);
  // A NaN time would never compare as due and would upset the sort, so odd delays become 0.
  const double delay = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
  scheduled_.push_back(
      {nowMs_ + delay, nextSequence_++, std::move(event), std::move(becomesReady)});
}

void StandInAdPlugin::update(double elapsedMs) {
  if (std::isfinite(elapsedMs) && elapsedMs > 0) nowMs_ += elapsedMs;
  // Closing comes before the due reports are picked, so hidden goes out in this same update.
  if (shown_ && nowMs_ >= closesAtMs_) closeOverlay();

  // Only what is due now; reports caused by the listener wait for the next update.
  std::vector<Scheduled> due;
  auto isDue = [&](const Scheduled& s) { return s.atMs <= nowMs_; };
  std::copy_if(scheduled_.begin(), scheduled_.end(), std::back_inserter(due), isDue);
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), isDue), scheduled_.end());
  // Reports due at 30, 10 and 10 with sequences 4, 5 and 6 go out as 5, 6, 4.
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.atMs != b.atMs ? a.atMs < b.atMs : a.sequence < b.sequence;
  });

  for (Scheduled& report : due) {
    // Done before the listener runs, so it can call show() from within the loaded report.
    if (report.becomesReady) ready_.push_back(*report.becomesReady);
    delivered_.push_back(report.event);
    if (trace_ && adPhaseFromName(report.event.phase) == AdPhase::hidden) trace_("ad hidden");
    const AdListener listener = listener_;  // the listener may re-initialise the plug-in
    if (listener) listener(report.event);
  }
}

}  // namespace tiltwick::engine
