#include "engine/render/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "engine/render/renderer_probe.h"

namespace tiltwick::engine {
namespace {

// A Linux machine without a render node has no graphics card: any OpenGL there rasterises on the
// processor, so there is nothing to ask.
bool mayHaveGraphicsCard() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace

Result<std::unique_ptr<SdlVideo>> SdlVideo::start(bool headless, bool askAccelerated) {
  // A normal-priority hint yields to the environment variable, so a caller can still choose; a
  // window after a headless run in the same process gets the display's driver again.
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // Asked before video starts here: the child starts its own, and takes its driver with it.
  bool graphicsCardDraws = false;
  if (askAccelerated && mayHaveGraphicsCard()) {
    const std::optional<std::string> renderer = askAcceleratedRenderer();
    graphicsCardDraws = renderer && !rasterisesOnTheProcessor(*renderer);
  }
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
  return std::unique_ptr<SdlVideo>(new SdlVideo(graphicsCardDraws));
}

SdlVideo::~SdlVideo() {
  // SDL and SDL_ttf count their starts; SDL_image does not, so it stops with the last video user.
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) IMG_Quit();
}

}  // namespace tiltwick::engine
