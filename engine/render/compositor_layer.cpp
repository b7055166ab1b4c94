// The compositor's side of the static layer: each draw is told to it first, and what it asks
// for (put the layer back, take it, or make its draws again) is done before the draw is made.
#include "engine/render/compositor.h"

namespace tiltwick::engine {

void Compositor::beginFrame() {
  if (target_) layer_.beginFrame(view_);
}

void Compositor::endFrame() {
  if (target_) act(layer_.endFrame());
}

bool Compositor::layered(const LayerDraw& draw, bool keepable) {
  const StaticLayer::Step step = layer_.next(draw, keepable);
  if (step == StaticLayer::Step::skip) return true;
  act(step);
  return false;
}

void Compositor::act(StaticLayer::Step step) {
  switch (step) {
    case StaticLayer::Step::skip:
    case StaticLayer::Step::draw: break;
    case StaticLayer::Step::restoreFirst: layer_.restore(); break;
    case StaticLayer::Step::keepFirst: layer_.keep(); break;
    case StaticLayer::Step::replayFirst:
      for (const LayerDraw& draw : layer_.replay()) paint(draw);
      if (layer_.held() > 0) layer_.keep();
      break;
  }
}

void Compositor::paint(const LayerDraw& draw) {
  switch (draw.kind) {
    case LayerDraw::Kind::clip: applyClip(draw.box); break;
    case LayerDraw::Kind::fill: paintFill(draw.box, draw.color, draw.over); break;
    case LayerDraw::Kind::picture:
      paintPicture({draw.image, draw.opaque, draw.file}, draw.toPixels, draw.size, draw.part, draw.color,
                   draw.blend);
      break;
  }
}

}  // namespace tiltwick::engine
