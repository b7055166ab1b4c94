#include "bench/bare_frame.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/world_settings.h"
#include "engine/render/offscreen_target.h"

namespace tiltwick::bench {
namespace {

using namespace engine;

// A painter that keeps every picture and rectangle the tree draws, in view pixels.
class CapturePainter : public Painter {
 public:
  CapturePainter(AssetLibrary& assets, std::vector<BareQuad>& quads, std::vector<BareFill>& fills)
      : assets_(assets), quads_(quads), fills_(fills) {}

  void drawImage(const std::string& file, const Affine& m, Size size, const ImageRegion*, Color,
                 float alpha, Blend) override {
    SDL_Texture* texture = assets_.texture(file);
    if (!texture) return;
    const Point c = view(m.apply({0, 0}));
    const float w = size.width * std::hypot(m.a, m.b), h = size.height * std::hypot(m.c, m.d);
    quads_.push_back({texture, {c.x - w / 2, c.y - h / 2, w, h}, std::atan2(m.b, m.a) * 180.0 / M_PI,
                      static_cast<Uint8>(alpha * 255)});
  }
  void fillRect(const Affine& m, Size size, Color fill, float alpha) override {
    const Point c = view(m.apply({0, 0}));
    fills_.push_back({{c.x - size.width / 2, c.y - size.height / 2, size.width, size.height},
                      {fill.r, fill.g, fill.b, static_cast<Uint8>(alpha * 255)}});
  }
  void strokeRect(const Affine&, Size, float, Color, float) override {}
  void fillCircle(const Affine&, float, Color, float) override {}
  void strokeCircle(const Affine&, float, float, Color, float) override {}
  Size drawText(const Affine&, const std::string&, const TextStyle&, Size, float) override { return {}; }

 private:
  // Content points to the 768 × 1136 view's pixels.
  static Point view(Point p) { return {p.x + 84, p.y + 56}; }
  AssetLibrary& assets_;
  std::vector<BareQuad>& quads_;
  std::vector<BareFill>& fills_;
};

}  // namespace

BareFrame::BareFrame(Engine& engine)
    : engine_(engine), renderer_(dynamic_cast<OffscreenTarget&>(engine.renderTarget()).bareRenderer()) {
  CapturePainter capture(engine.renderTarget().assets(), quads_, fills_);
  engine.stage().root().draw(capture, Affine{}, 1);
}

void BareFrame::run() {
  b2World* world = engine_.physics().bareWorld();
  const float dt = physics::frameSeconds / physics::subStepsPerFrame;
  for (int i = 0; i < physics::subStepsPerFrame; ++i)
    world->Step(dt, physics::velocityIterations, physics::positionIterations);

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Fill& f : fills_) {
    SDL_SetRenderDrawColor(renderer_, f.color.r, f.color.g, f.color.b, f.color.a);
    SDL_RenderFillRectF(renderer_, &f.rect);
  }
  for (const Quad& q : quads_) {
    SDL_SetTextureAlphaMod(q.texture, q.alpha);
    SDL_RenderCopyExF(renderer_, q.texture, nullptr, &q.destination, q.angle, nullptr, SDL_FLIP_NONE);
  }
}

}  // namespace tiltwick::bench
