/*
 * Plays chunks by integer id: loading puts a chunk in a map, play and dispose look it up there,
 * and the destructor frees what is left. SDL's audio subsystem and the mixer device are opened
 * before the object exists and closed by its destructor. Halting and volume act on the mixer's
 * channels, which belong to the process and not to one object.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/alsa_messages.h"
#include "engine/audio/sound_file.h"

namespace tiltwick::engine {

namespace {
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
// Enough for a burst of contact sounds over a click and a chime.
constexpr int mixingChannels = 16;
}  // namespace

Result<std::unique_ptr<MixerAudio>> MixerAudio::open(std::filesystem::path assetDir, LogLine log) {
  dropAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return failure(SDL_GetError());
  if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferFrames) != 0) {
    // The reason is read before the clean-up call, which could replace SDL's last error.
    Error failed = failure(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
  }
  Mix_AllocateChannels(mixingChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(assetDir), std::move(log)));
}

MixerAudio::MixerAudio(std::filesystem::path assetDir, LogLine log)
    : assetDir_(std::move(assetDir)), log_(std::move(log)) {}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  // SDL_mixer wants chunks freed while the device is still open, so this comes before
  // Mix_CloseAudio.
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle MixerAudio::loadSound(const std::string& fileName) {
  const auto path = findSoundFile(assetDir_, fileName);
  if (!path) {
    if (log_) log_(path.error());
    return {};
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
  if (!chunk) {
    if (log_) {
      log_("sound file \"" + fileName + "\" in folder \"" + assetDir_.string() +
           "\" cannot be read: " + Mix_GetError());
    }
    return {};
  }
  // Ids start at 1 and are not reused: a handle kept after dispose finds nothing rather than a
  // newer sound.
  const int id = nextId_++;
  chunks_[id] = chunk;
  return {id};
}

void MixerAudio::play(SoundHandle sound) {
  const auto found = chunks_.find(sound.id);
  if (found == chunks_.end()) return;
  // With every channel busy the sound is skipped; a short effect is not worth cutting another.
  Mix_PlayChannel(-1, found->second, 0);
}

void MixerAudio::stopAll() { Mix_HaltChannel(-1); }

void MixerAudio::setMasterVolume(float volume) {
  volume_ = clampVolume(volume);
  // Rounds to the mixer's scale of 0 to 128: 0.3 gives 38.4 and so level 38, while masterVolume()
  // still returns 0.3.
  const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
  Mix_MasterVolume(level);
#else
  Mix_Volume(-1, level);
#endif
}

void MixerAudio::dispose(SoundHandle sound) {
  const auto found = chunks_.find(sound.id);
  if (found == chunks_.end()) return;
  // Mix_FreeChunk halts every channel still playing the chunk before freeing it.
  Mix_FreeChunk(found->second);
  // The entry must go too, or the destructor would free the chunk a second time.
  chunks_.erase(found);
}

}  // namespace tiltwick::engine
