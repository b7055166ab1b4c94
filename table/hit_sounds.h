#pragma once
// The ball's contact sounds: one table of speed bands, the harder the hit the harder the sound. The
// large-block table plays the same sounds with lower bounds for its two softest bands.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/display/geometry.h"

namespace tiltwick::table {

// A contact plays the sound of the first band whose bound its speed is above (points per second).
struct HitSoundBand {
  float above;
  std::string_view file;
};
// Hardest first; a speed at or below the last bound plays nothing.
using HitSoundTable = std::array<HitSoundBand, 5>;

inline constexpr HitSoundTable kTableHitSounds{{{1100, "soundfx_hit_01.wav"},
                                                {900, "soundfx_hit_02.wav"},
                                                {600, "soundfx_hit_03.wav"},
                                                {300, "soundfx_hit_04.wav"},
                                                {100, "soundfx_hit_05.wav"}}};

// The same sounds with the bounds of the two softest bands moved.
constexpr HitSoundTable withSoftestBounds(HitSoundTable table, float secondSoftest, float softest) {
  table[table.size() - 2].above = secondSoftest;
  table[table.size() - 1].above = softest;
  return table;
}
// The large-block table hears softer touches.
inline constexpr HitSoundTable kLargeBlockHitSounds = withSoftestBounds(kTableHitSounds, 200, 20);

// The length of a velocity, in points per second.
inline float speedOf(engine::Point velocity) { return std::hypot(velocity.x, velocity.y); }

// The band a contact at this speed plays (0 = the hardest), or none; a speed that is not a
// number plays none.
std::optional<std::size_t> hitSoundIndex(float speed, const HitSoundTable& table);

}  // namespace tiltwick::table
