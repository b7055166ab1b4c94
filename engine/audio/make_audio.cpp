#include "engine/audio/audio.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/null_audio.h"

namespace tiltwick::engine {

std::unique_ptr<Audio> makeAudio(bool headless, const std::filesystem::path& assetDir,
                                 LogLine log) {
  if (!headless) {
    std::string error;
    if (auto mixer = MixerAudio::open(assetDir, log, error)) return mixer;
    if (log) log("no audio device could be opened (" + error + "); sounds are silent");
  }
  return std::make_unique<NullAudio>(assetDir, std::move(log));
}

}  // namespace tiltwick::engine
