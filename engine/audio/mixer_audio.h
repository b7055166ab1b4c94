#pragma once
// The audio backend on SDL_mixer: every sound is a chunk loaded whole, played on the first
// free channel.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/result.h"

struct Mix_Chunk;

namespace tiltwick::engine {

class MixerAudio final : public Audio {
 public:
  // Opens the audio device, or gives SDL's reason why it cannot.
  static Result<std::unique_ptr<MixerAudio>> open(std::filesystem::path assetDir, LogLine log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  SoundHandle loadSound(const std::string& fileName) override;
  void play(SoundHandle sound) override;
  void stopAll() override;
  void setMasterVolume(float volume) override;
  float masterVolume() const override { return volume_; }
  void dispose(SoundHandle sound) override;
  bool isSilent() const override { return false; }

 private:
  MixerAudio(std::filesystem::path assetDir, LogLine log);

  std::filesystem::path assetDir_;
  LogLine log_;
  std::map<int, Mix_Chunk*> chunks_;
  int nextId_ = 1;
  float volume_ = 1.0f;
};

}  // namespace tiltwick::engine
