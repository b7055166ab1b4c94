#pragma once
// The floor under one table frame: the same Box2D world stepped as the engine steps it, and the
// tree's pictures drawn at the same places with the same blending by SDL's software renderer
// alone (its textures, its shrunk copies, its blitters and triangles), replayed straight through
// SDL with nothing of the engine between.
#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/asset_library.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/sdl_draw_log.h"

namespace tiltwick::bench {

class BareFrame {
 public:
  // Records what the engine draws for the current tree, to replay it straight through SDL.
  explicit BareFrame(engine::Engine& engine);
  void run();

  std::size_t drawCalls() const { return calls_.size(); }

 private:
  // Pixels of the view's size and SDL's software renderer drawing into them; outlives the
  // textures made by it.
  struct SoftwareView {
    SDL_Surface* pixels;
    SDL_Renderer* renderer;
    SoftwareView(int width, int height);
    ~SoftwareView();
    SoftwareView(const SoftwareView&) = delete;
    SoftwareView& operator=(const SoftwareView&) = delete;
  };

  engine::Engine& engine_;
  SoftwareView view_;
  SDL_Renderer* renderer_;
  engine::AssetLibrary textures_;  // the pictures as SDL textures
  engine::SdlPainter painter_;     // records what SDL is asked to draw
  engine::SdlDrawLog calls_;
};

}  // namespace tiltwick::bench
