#pragma once
// The table's sounds, loaded at entry in a fixed order and disposed by clean.
#include <array>

#include "engine/audio/audio.h"

namespace tiltwick::table {

struct TableSounds {
  engine::SoundHandle blockOut;    // a block is knocked out
  engine::SoundHandle newBest;     // the new-best banner
  std::array<engine::SoundHandle, 5> hits;  // a contact of the ball, by its speed
  engine::SoundHandle buttonPress;
  engine::SoundHandle gameOver;    // the complete and the failed banner
  engine::SoundHandle launch;      // the plunger let go

  void load(engine::Audio& audio);
  void dispose(engine::Audio& audio);
};

}  // namespace tiltwick::table
