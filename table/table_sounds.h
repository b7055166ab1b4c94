#pragma once
// The table's sounds, loaded at entry in a fixed order and disposed by clean.
#include <array>

#include "engine/audio/audio.h"
#include "table/hit_sounds.h"

namespace tiltwick::table {

struct TableSounds {
  engine::SoundHandle blockOut;    // a block is knocked out
  engine::SoundHandle newBest;     // the new-best banner
  std::array<engine::SoundHandle, 5> hits;  // a contact of the ball: one per band of the hit-sound table
  engine::SoundHandle buttonPress;
  engine::SoundHandle gameOver;    // the complete and the failed banner
  engine::SoundHandle launch;      // the plunger let go

  void load(engine::Audio& audio, const HitSoundTable& hitSounds);
  void dispose(engine::Audio& audio);
};

}  // namespace tiltwick::table
