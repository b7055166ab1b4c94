#include "table/hit_sounds.h"

namespace tiltwick::table {

std::optional<std::size_t> hitSoundIndex(float speed, const HitSoundTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (speed > table[i].above) return i;
  return std::nullopt;  // slow, or not a number: every comparison above is false
}

}  // namespace tiltwick::table
