#pragma once
// What sets one app's rating prompt apart: its identifiers in the stores and the host whose
// port 80 tells whether the network can be reached. Two apps' prompts share one code.
#include <string>

#include "engine/services/store/store_popups.h"

namespace tiltwick::libs {

struct RatingPromptSettings {
  engine::StoreIds storeIds;  // passed to the store's rating popup as they are
  std::string probeHost;
  int probePort = 80;
  // Name lookup and connection together; a probe that takes longer counts as offline.
  int probeTimeoutMs = 2000;
  // False: on Android the network always counts as reachable and no probe is made.
  bool probeOnAndroid = true;
};

// The rating prompt of this game, the one the start-up loads.
const RatingPromptSettings& thisAppRatingSettings();
// The same prompt set up for another of the maker's apps; nothing in the game loads it.
const RatingPromptSettings& otherAppRatingSettings();

}  // namespace tiltwick::libs
