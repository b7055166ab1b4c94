#pragma once
// SDL's video subsystem with image loading and fonts, started once by the engine and shut down
// when this object goes. Every render target needs one alive for as long as it lives.
#include <memory>

#include "engine/base/result.h"

namespace tiltwick::engine {

class SdlVideo {
 public:
  // Starts video (the dummy driver when headless, unless SDL_VIDEODRIVER says otherwise), PNG
  // loading and SDL_ttf. `askAccelerated`: first ask, in a process of its own, whether SDL's
  // accelerated renderer draws on a graphics card here (only where there may be one).
  static Result<std::unique_ptr<SdlVideo>> start(bool headless, bool askAccelerated = false);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // The answer asked for at the start; false when not asked.
  bool graphicsCardDraws() const { return graphicsCardDraws_; }

 private:
  explicit SdlVideo(bool graphicsCardDraws) : graphicsCardDraws_(graphicsCardDraws) {}

  bool graphicsCardDraws_;
};

}  // namespace tiltwick::engine
