#pragma once
// The silent backend: it checks files like the real one and records the sounds it was asked to
// play, so tests and headless runs can read what would have been heard. Only the latest plays are
// kept, so a long headless run does not grow without end.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace tiltwick::engine {

struct PlayedSound {
  std::string fileName{};
  float volume = 1.0f;  // the master volume when it started
  bool operator==(const PlayedSound&) const = default;
};

class NullAudio final : public Audio {
 public:
  NullAudio(std::filesystem::path assetDir, LogLine log);

  SoundHandle loadSound(const std::string& fileName) override;
  void play(SoundHandle sound) override;
  void stopAll() override { ++stopAllCount_; }
  void setMasterVolume(float volume) override;
  float masterVolume() const override { return volume_; }
  void dispose(SoundHandle sound) override;
  bool isSilent() const override { return true; }

  // At least the latest `playsKept / 2` plays, oldest first.
  const std::vector<PlayedSound>& plays() const { return plays_; }
  static constexpr std::size_t playsKept = 4096;
  void clearPlays() { plays_.clear(); }
  int stopAllCount() const { return stopAllCount_; }
  // Sounds loaded and not yet disposed.
  int loadedCount() const { return static_cast<int>(loaded_.size()); }
  bool isLoaded(SoundHandle sound) const { return loaded_.count(sound.id) != 0; }

 private:
  std::filesystem::path assetDir_;
  LogLine log_;
  std::map<int, std::string> loaded_;
  int nextId_ = 1;
  float volume_ = 1.0f;
  int stopAllCount_ = 0;
  std::vector<PlayedSound> plays_;
};

}  // namespace tiltwick::engine
