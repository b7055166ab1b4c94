/*
 * Plays a scripted ads interface on a clock that moves only in update(). show() opens nothing
 * itself: it queues a start event, and the ad goes on the screen when update() delivers that
 * event. hide() or the closing time then clears shown_ and queues the end event.
 */
#include "engine/services/stand_in_generic_ads.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tiltwick::engine {

void StandInGenericAds::init(const std::string& networkName, const std::string& appId,
                             GenericAdListener listener) {
  networkName_ = networkName;
  appId_ = appId;
  listener_ = std::move(listener);
  ++initCount_;
}

void StandInGenericAds::show(const std::string& adType, GenericAdShowOptions options) {
  shows_.push_back({adType, options.disableBackButton});
  if (trace_) trace_("generic ad show");
  AdScript script = defaultResponse_;
  if (!responses_.empty()) {
    script = responses_.front();
    responses_.pop_front();
  }
  switch (script.outcome) {
    case AdOutcome::fill:
      schedule(script.delayMs, {kAdStartEvent, false, adType});
      break;
    case AdOutcome::fail:
      // A failed start never sets shown_, so no end event follows it.
      schedule(script.delayMs, {kAdStartEvent, true, adType});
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
  // A hide before the start event is delivered ends here and cancels nothing: the queued ad still
  // opens later.
  if (!shown_) return;
  const std::string closed = *shown_;
  shown_.reset();
  schedule(0, {kAdEndEvent, false, closed});
}

void StandInGenericAds::schedule(double delayMs, GenericAdEvent event) {
  const double delay = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
  scheduled_.push_back({nowMs_ + delay, nextSequence_++, std::move(event)});
}

void StandInGenericAds::update(double elapsedMs) {
  if (std::isfinite(elapsedMs) && elapsedMs > 0) nowMs_ += elapsedMs;
  if (shown_ && nowMs_ >= closesAtMs_) closeOverlay();

  // Only what is due now; events caused by the listener wait for the next update.
  std::vector<Scheduled> due;
  auto isDue = [&](const Scheduled& s) { return s.atMs <= nowMs_; };
  std::copy_if(scheduled_.begin(), scheduled_.end(), std::back_inserter(due), isDue);
  // Removed before delivery, because a listener that calls show() or hide() may append to
  // scheduled_.
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), isDue), scheduled_.end());
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.atMs != b.atMs ? a.atMs < b.atMs : a.sequence < b.sequence;
  });

  for (Scheduled& report : due) {
    GenericAdEvent& event = report.event;
    // With two shows due at 100 and 200 and a closing time of 500 after the first starts, the
    // second reaches the listener as an error.
    if (event.type == kAdStartEvent && !event.isError) {
      // One ad on the screen at a time: a second that would start fails instead.
      if (shown_) {
        event.isError = true;
      } else {
        shown_ = event.adType;
        // Counted from this update's clock, not the due time: a start due at 100 but delivered at
        // 160 with autoCloseMs_ 500 closes at 660.
        closesAtMs_ = nowMs_ + autoCloseMs_;
      }
    }
    // Recorded after the check above, so the record holds the error flag the listener sees.
    delivered_.push_back(event);
    if (trace_ && event.type == kAdEndEvent) trace_("generic ad end");
    const GenericAdListener listener = listener_;  // the listener may re-initialise the interface
    if (listener) listener(event);
  }
}

}  // namespace tiltwick::engine
