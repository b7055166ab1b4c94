#pragma once
// SDL's video subsystem with image loading and fonts, started once by the engine and shut down
// when this object goes. Every render target needs one alive for as long as it lives.
#include <memory>

#include "engine/core/result.h"

namespace tiltwick::engine {

class SdlVideo {
 public:
  // Starts video (the dummy driver when headless, unless SDL_VIDEODRIVER says otherwise), PNG
  // loading and SDL_ttf.
  static Result<std::unique_ptr<SdlVideo>> start(bool headless);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  SdlVideo() = default;
};

}  // namespace tiltwick::engine
