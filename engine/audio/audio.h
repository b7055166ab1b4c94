#pragma once
// Short sounds loaded by file name from the asset folder, played, stopped and released,
// under one master volume.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/log_line.h"

namespace tiltwick::engine {

// Names a loaded sound; the default handle is invalid and playing it does nothing.
struct SoundHandle {
  int id = 0;
  bool valid() const { return id > 0; }
  bool operator==(const SoundHandle&) const = default;
};

class Audio {
 public:
  virtual ~Audio() = default;

  // A missing or unreadable file is logged with its name and the folder searched, and gives
  // an invalid handle.
  virtual SoundHandle loadSound(const std::string& fileName) = 0;
  // Starts the sound once; an invalid or released handle is ignored.
  virtual void play(SoundHandle sound) = 0;
  virtual void stopAll() = 0;
  // From 0 (silent) to 1 (full); values outside are clamped. It applies to sounds playing now
  // and to every sound started later, until it is set again.
  virtual void setMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;
  // Releases the sound (stopping it if it plays); the handle becomes invalid.
  virtual void dispose(SoundHandle sound) = 0;
  // True for the backend that makes no sound.
  virtual bool isSilent() const = 0;
};

// The headless build gets the recording null backend; otherwise the SDL_mixer backend, or
// the null one with a line in the log when no audio device can be opened.
std::unique_ptr<Audio> makeAudio(bool headless, const std::filesystem::path& assetDir,
                                 LogLine log = standardErrorLog());

}  // namespace tiltwick::engine
