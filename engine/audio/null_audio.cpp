/*
 * Stands in for playback with a map from id to file name: loading checks that the file exists but
 * reads nothing from it, and each play of a loaded id appends a record.
 */
#include "engine/audio/null_audio.h"

#include "engine/audio/sound_file.h"

namespace tiltwick::engine {

NullAudio::NullAudio(std::filesystem::path assetDir, LogLine log)
    : assetDir_(std::move(assetDir)), log_(std::move(log)) {}

SoundHandle NullAudio::loadSound(const std::string& fileName) {
  if (const auto found = findSoundFile(assetDir_, fileName); !found) {
    if (log_) log_(found.error());
    return {};
  }
  const int id = nextId_++;
  loaded_[id] = fileName;
  return {id};
}

void NullAudio::play(SoundHandle sound) {
  const auto found = loaded_.find(sound.id);
  if (found == loaded_.end()) return;
  // Dropping the older half at once keeps the cost of recording constant per play.
  if (plays_.size() >= playsKept) plays_.erase(plays_.begin(), plays_.begin() + playsKept / 2);
  // Name and volume are copied, so the record survives dispose and later volume changes. After a
  // trim at 4096 entries this makes 2049.
  plays_.push_back({found->second, volume_});
}

void NullAudio::setMasterVolume(float volume) { volume_ = clampVolume(volume); }

void NullAudio::dispose(SoundHandle sound) { loaded_.erase(sound.id); }

}  // namespace tiltwick::engine
