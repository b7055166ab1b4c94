#include "engine/render/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tiltwick::engine {

Result<std::unique_ptr<SdlVideo>> SdlVideo::start(bool headless) {
  // A normal-priority hint yields to the environment variable, so a caller can still choose.
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return failure(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    Error failed = failure(std::string("cannot start PNG loading: ") + IMG_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failed;
  }
  if (TTF_Init() != 0) {
    Error failed = failure(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failed;
  }
  return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() {
  // SDL and SDL_ttf count their starts; SDL_image does not, so it stops with the last video user.
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) IMG_Quit();
}

}  // namespace tiltwick::engine
