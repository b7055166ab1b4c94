#pragma once
// Loading the rating prompts. Both set promoteFlag; only this game's prompt is published.
#include <memory>

#include "libs/rate_app/rating_prompt.h"
#include "libs/shared_state.h"

namespace tiltwick::libs {

// Once per run, by the start-up: promoteFlag becomes true and this game's prompt is published
// as shared.rateAppLib. Shows nothing and touches no file.
void loadRateAppLib(engine::Engine& engine, SharedState& shared);

// The prompt set up for another of the maker's apps: promoteFlag becomes true (the two share
// it and the rating file) and the caller keeps the prompt; shared.rateAppLib is left alone.
std::unique_ptr<RatingPrompt> loadOtherAppRateLib(engine::Engine& engine, SharedState& shared);

}  // namespace tiltwick::libs
