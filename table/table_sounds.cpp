/*
 * Fills a struct of sound handles from fixed file names and the variant's hit table, then releases
 * them and resets the struct.
 */
#include "table/table_sounds.h"

#include <string>

namespace tiltwick::table {

void TableSounds::load(engine::Audio& audio, const HitSoundTable& hitSounds) {
  blockOut = audio.loadSound("soundfx_score_1.wav");
  newBest = audio.loadSound("sound-chime-02.wav");
  // Position is the link: hits[i] gets the file of row i, so reordering the rows changes which
  // contact plays what.
  for (std::size_t i = 0; i < hits.size(); ++i) hits[i] = audio.loadSound(std::string(hitSounds[i].file));
  buttonPress = audio.loadSound("sound-buttonpress-2.wav");
  gameOver = audio.loadSound("soundfx_beepdrop-1.wav");
  launch = audio.loadSound("soundfx_boing-2.wav");
}

void TableSounds::dispose(engine::Audio& audio) {
  audio.dispose(blockOut);
  audio.dispose(newBest);
  audio.dispose(gameOver);
  audio.dispose(launch);
  for (engine::SoundHandle hit : hits) audio.dispose(hit);
  audio.dispose(buttonPress);
  *this = {};
}

}  // namespace tiltwick::table
