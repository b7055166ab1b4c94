/*
 * Both loaders raise the shared flag that offerRating tests first, so loading a prompt again
 * permits another offer in the same run.
 */
#include "libs/rate_app/rate_app_lib.h"

namespace tiltwick::libs {

void loadRateAppLib(engine::Engine& engine, SharedState& shared) {
  shared.promoteFlag = true;
  shared.rateAppLib = std::make_shared<RatingPrompt>(engine, shared, thisAppRatingSettings());
}

std::unique_ptr<RatingPrompt> loadOtherAppRateLib(engine::Engine& engine, SharedState& shared) {
  shared.promoteFlag = true;
  return std::make_unique<RatingPrompt>(engine, shared, otherAppRatingSettings());
}

}  // namespace tiltwick::libs
