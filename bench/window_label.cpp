/*
 * Names the video driver first, then what draws the frames: a window that composes its own needs
 * no more, while for others SDL is asked for its renderer.
 */
#include "bench/window_label.h"

#include <SDL.h>

#include "engine/render/renderer_probe.h"

namespace tiltwick::bench {

std::string windowLabel(engine::WindowTarget& window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null before its video subsystem starts, and a std::string must not be built from
  // null.
  const std::string label = driver ? driver : "no video driver";
  if (window.composes()) return label + ", our compositor";
  SDL_Renderer* renderer = SDL_GetRenderer(window.window());
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return label + ", SDL's renderer";
  const std::string name = engine::acceleratedRendererName(renderer);
  return label + ", SDL's " + info.name + " renderer" + (name.empty() ? "" : ": " + name);
}

}  // namespace tiltwick::bench
