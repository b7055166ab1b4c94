/*
 * Chooses the backend once, at creation, so callers hold a plain Audio and need no branch for a
 * machine without sound.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/null_audio.h"

namespace tiltwick::engine {

std::unique_ptr<Audio> makeAudio(bool headless, const std::filesystem::path& assetDir,
                                 LogLine log) {
  if (!headless) {
    // `log` is copied here, not moved, because the fallback below still needs it.
    auto mixer = MixerAudio::open(assetDir, log);
    if (mixer) return std::move(mixer).value();
    if (log) log("no audio device could be opened (" + mixer.error() + "); sounds are silent");
  }
  return std::make_unique<NullAudio>(assetDir, std::move(log));
}

}  // namespace tiltwick::engine
