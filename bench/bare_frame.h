#pragma once
// The floor under one table frame: the same Box2D world stepped as the engine steps it, and the
// same textures drawn at the same places with SDL's own calls, with nothing of the engine between.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/engine.h"

namespace tiltwick::bench {

struct BareQuad {
  SDL_Texture* texture;
  SDL_FRect destination;
  double angle;
  Uint8 alpha;
};

struct BareFill {
  SDL_FRect rect;
  SDL_Color color;
};

class BareFrame {
 public:
  // Records what the engine draws for the current tree, to replay it straight through SDL.
  explicit BareFrame(engine::Engine& engine);
  void run();

 private:
  using Quad = BareQuad;
  using Fill = BareFill;
  engine::Engine& engine_;
  SDL_Renderer* renderer_;
  std::vector<Quad> quads_;
  std::vector<Fill> fills_;
};

}  // namespace tiltwick::bench
