#pragma once
// Asks the player, at most once a run, to rate the app in the store, and counts the offers
// across runs in "appRate.txt" (-1: never again). An offer while promoteFlag is false, while the
// file holds -1 or while an earlier offer's probe is still out does nothing. The probe runs off
// the frame loop and answers between frames; the alert's answer always arrives after
// offerRating has returned. A file that cannot be written ends the offer with nothing stored
// and one line in the log.
#include <memory>

#include "engine/services/alert/alert.h"
#include "engine/services/reachability/reachability_checks.h"
#include "libs/rate_app/offer_count.h"
#include "libs/rate_app/rating_settings.h"
#include "libs/shared_state.h"

namespace tiltwick::engine {
class Engine;
}

namespace tiltwick::libs {

inline constexpr const char* kRatingFileName = "appRate.txt";

class RatingPrompt final : public RatingService {
 public:
  // `engine` and `shared` must outlive every offer's answer; dropping the prompt drops them.
  RatingPrompt(engine::Engine& engine, SharedState& shared, RatingPromptSettings settings);

  bool checkRatingStatus() override;
  void offerRating() override;

  bool probePending() const { return probe_.pending(); }
  const RatingPromptSettings& settings() const { return settings_; }

 private:
  bool probesNetwork() const;
  void onProbeAnswer(OfferCount offerCount, bool reachable);
  void showRatingAlert(OfferCount offerCount);
  void onRatingChoice(OfferCount offerCount, const engine::AlertChoice& choice);
  void openRatingPopup();
  void storeOfferCount(OfferCount offerCount);

  engine::Engine& engine_;
  SharedState& shared_;
  RatingPromptSettings settings_;
  engine::ReachabilityRequest probe_;
  // The alert's answer may come after this prompt is gone; it then does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tiltwick::libs
