#pragma once
// Which renderer SDL's accelerated renderer gets on this machine's display, asked in a
// process of its own: the driver it loads, and the threads that driver starts, end with it.
#include <optional>
#include <string>

struct SDL_Renderer;

namespace tiltwick::engine {

// acceleratedRendererName of the renderer a hidden window gets there; empty when SDL has no
// accelerated renderer; none when the question could not be asked or went unanswered. Call
// before this process starts SDL's video: the child starts its own.
std::optional<std::string> askAcceleratedRenderer();

// The GL_RENDERER string of `renderer`'s OpenGL, SDL's own name for a renderer without OpenGL
// ("metal", …), empty for SDL's software renderer.
std::string acceleratedRendererName(SDL_Renderer* renderer);

// True for a renderer named as above that rasterises on the processor (llvmpipe and the like),
// or for none at all.
bool rasterisesOnTheProcessor(const std::string& name);

}  // namespace tiltwick::engine
