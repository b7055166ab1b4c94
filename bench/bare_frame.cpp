/*
 * Captures the SDL calls of one drawn frame, then steps the physics world and replays those calls,
 * so that a benchmark can time the libraries alone. The constructor draws the tree and fills the
 * log; run() only reads it. The world stepped is the engine's own and moves on with each run,
 * while the log keeps the picture as it stood at construction.
 */
#include "bench/bare_frame.h"

#include <box2d/box2d.h>

#include "engine/physics/world_settings.h"
#include "engine/render/draw_frame.h"
#include "engine/render/offscreen_target.h"

namespace tiltwick::bench {

using namespace engine;

namespace {
// The reference cast throws std::bad_cast for any other kind of target, so a BareFrame needs an
// engine that draws offscreen.
OffscreenTarget& offscreenOf(Engine& engine) {
  return dynamic_cast<OffscreenTarget&>(engine.renderTarget());
}

SdlPainterOptions softwarePainter() {
  SdlPainterOptions options;
  options.softwareRenderer = true;
  return options;
}
}  // namespace

// Members are built in the header's order: view_ makes the renderer that the textures and the
// painter need. Destruction runs backwards, so the textures go before their renderer.
BareFrame::BareFrame(Engine& engine)
    : engine_(engine),
      view_(offscreenOf(engine).pixelWidth(), offscreenOf(engine).pixelHeight()),
      renderer_(view_.renderer),
      textures_(renderer_, offscreenOf(engine).assets().folder(), [](const std::string&) {}),
      painter_(renderer_, textures_, softwarePainter()) {
  // SDL draws the tree as the engine's painter would on its renderer alone. The first frame meets
  // every picture size once; the second draws them as every later frame does, and is recorded.
  const Letterbox box = offscreenOf(engine).letterbox();
  const Color black{0, 0, 0, 255};
  drawTreeInto(renderer_, painter_, box, engine.stage().root(), black);
  painter_.recordInto(&calls_);
  drawTreeInto(renderer_, painter_, box, engine.stage().root(), black);
  painter_.recordInto(nullptr);
}

// Without a surface the renderer stays null as well, which is why the destructor tests each
// pointer.
BareFrame::SoftwareView::SoftwareView(int width, int height)
    : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer(pixels ? SDL_CreateSoftwareRenderer(pixels) : nullptr) {}

BareFrame::SoftwareView::~SoftwareView() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (pixels) SDL_FreeSurface(pixels);
}

void BareFrame::run() {
  b2World* world = engine_.physics().bareWorld();
  // The frame's time is split evenly, so the loop advances the world by frameSeconds whatever the
  // number of sub-steps.
  const float dt = physics::frameSeconds / physics::subStepsPerFrame;
  for (int i = 0; i < physics::subStepsPerFrame; ++i)
    world->Step(dt, physics::velocityIterations, physics::positionIterations);

  // The view is the bleed, so one clear is its whole background.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const SdlDrawCall& call : calls_) {
    switch (call.kind) {
      case SdlDrawKind::copy:
        // Blend mode, tint and alpha stay on the texture between calls, so each copy sets all
        // three; otherwise a picture used twice would keep the tint of its previous use.
        SDL_SetTextureBlendMode(call.texture, call.blend);
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        SDL_RenderCopyF(renderer_, call.texture, &call.source, &call.destination);
        break;
      case SdlDrawKind::fillRect:
        SDL_SetRenderDrawBlendMode(renderer_, call.blend);
        SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, call.color.a);
        SDL_RenderFillRectF(renderer_, &call.destination);
        break;
      case SdlDrawKind::geometry:
        // SDL_RenderGeometry takes its blend mode from the texture if it has one, otherwise from
        // the renderer's draw state.
        if (call.texture)
          SDL_SetTextureBlendMode(call.texture, call.blend);
        else
          SDL_SetRenderDrawBlendMode(renderer_, call.blend);
        SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
        break;
    }
  }
  // SDL may queue draw calls; flushing makes their cost fall inside this run.
  SDL_RenderFlush(renderer_);
}

}  // namespace tiltwick::bench
