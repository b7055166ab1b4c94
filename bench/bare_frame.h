#pragma once
// The floor under one table frame: the same Box2D world stepped as the engine steps it, and the
// same SDL draw calls the painter makes for the tree (the same textures, shrunk copies included,
// at the same places with the same blending), replayed straight through SDL with nothing of the
// engine between.
#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/sdl_draw_log.h"

namespace tiltwick::bench {

class BareFrame {
 public:
  // Records what the engine draws for the current tree, to replay it straight through SDL.
  explicit BareFrame(engine::Engine& engine);
  void run();

  std::size_t drawCalls() const { return calls_.size(); }

 private:
  engine::Engine& engine_;
  SDL_Renderer* renderer_;
  engine::SdlDrawLog calls_;
};

}  // namespace tiltwick::bench
