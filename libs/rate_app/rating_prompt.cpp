/*
 * Carries one offer from the stored count through an optional network probe to an alert, and
 * writes the resulting count back. The raised count travels inside the callbacks rather than in a
 * member, so the file changes only once an outcome is known. The shared promoteFlag is cleared
 * when an alert is shown, which stops further offers from each prompt using the same state.
 */
#include "libs/rate_app/rating_prompt.h"

#include "engine/core/engine.h"
#include "libs/immersive_mode.h"

namespace tiltwick::libs {
namespace {

constexpr const char* kAlertTitle = "Please Rate This App";
constexpr const char* kAlertMessage = "How have you liked it so far?";
// The values are the 1-based positions of the labels passed to showAlert; reordering the labels
// means changing these too.
enum RatingButton { rateItNow = 1, remindMeLater = 2, noThanks = 3 };

}  // namespace

RatingPrompt::RatingPrompt(engine::Engine& engine, SharedState& shared,
                           RatingPromptSettings settings)
    : engine_(engine), shared_(shared), settings_(std::move(settings)) {}

bool RatingPrompt::checkRatingStatus() {
  return engine_.documents().read(kRatingFileName).has_value();
}

void RatingPrompt::offerRating() {
  if (!shared_.promoteFlag || probe_.pending()) return;
  OfferCount offerCount = readOfferCount(engine_.documents().read(kRatingFileName));
  if (offerCount == kNeverOfferAgain) return;
  offerCount = raisedOfferCount(offerCount);
  if (!probesNetwork()) {
    showRatingAlert(offerCount);
    return;
  }
  probe_ = engine_.services().askReachable(
      settings_.probeHost, settings_.probePort, settings_.probeTimeoutMs,
      [this, offerCount](bool reachable) { onProbeAnswer(offerCount, reachable); });
}

// With probeOnAndroid false, only Android skips the probe; other platforms still make it.
bool RatingPrompt::probesNetwork() const {
  return settings_.probeOnAndroid || engine_.device().platformName() != "Android";
}

void RatingPrompt::onProbeAnswer(OfferCount offerCount, bool reachable) {
  if (!reachable) {
    // Being offline still counts as an offer: a file holding 2 becomes 3. The flag stays true, so
    // a later call in this run can try again.
    storeOfferCount(offerCount);
    return;
  }
  // Another prompt sharing the flag may have shown its alert while the probe was out.
  if (shared_.promoteFlag) showRatingAlert(offerCount);
}

void RatingPrompt::showRatingAlert(OfferCount offerCount) {
  // Cleared before the alert goes up, so that an offer made while it is open returns at once.
  shared_.promoteFlag = false;
  engine_.services().alert->showAlert(
      kAlertTitle, kAlertMessage, {"Rate it now", "Remind me later", "No thanks"},
      [this, alive = std::weak_ptr<int>(alive_), offerCount](const engine::AlertChoice& choice) {
        // The weak pointer is tested before any member is touched, because the callback may
        // outlive this prompt and its `this` pointer.
        if (alive.lock()) onRatingChoice(offerCount, choice);
      });
}

void RatingPrompt::onRatingChoice(OfferCount offerCount, const engine::AlertChoice& choice) {
  // An alert that ends without a click stores nothing, so the file keeps the count it had before
  // this offer.
  if (choice.action != engine::AlertAction::clicked) return;
  switch (choice.index) {
    case rateItNow:
      openRatingPopup();
      offerCount = kNeverOfferAgain;
      break;
    case remindMeLater:
      break;
    // Takes noThanks and any index not listed above.
    default:
      offerCount = kNeverOfferAgain;
      break;
  }
  storeOfferCount(offerCount);
  applyImmersiveMode(engine_.device());
}

void RatingPrompt::openRatingPopup() { engine_.services().storePopups.showRatingPage(settings_.storeIds); }

void RatingPrompt::storeOfferCount(OfferCount offerCount) {
  // A failed write ends the offer: the file keeps what it held and the player is told nothing.
  const engine::Status written = engine_.documents().replace(kRatingFileName, formatOfferCount(offerCount));
  if (!written && engine_.log()) engine_.log()("rating count not saved: " + written.error());
}

}  // namespace tiltwick::libs
