#pragma once
// The game's sound effects, each made from partials and noise, as 16-bit samples.
#include <cstdint>
#include <vector>

#include "tools/forge/asset_list.h"

namespace tiltwick::forge {

// The samples of a sound recipe; `variant` picks the hit strength (1 hardest to 5 softest).
// Throws std::invalid_argument for a recipe that is not a sound.
std::vector<std::int16_t> makeSound(Recipe recipe, int variant);

}  // namespace tiltwick::forge
