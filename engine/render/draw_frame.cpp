#include "engine/render/draw_frame.h"

#include <SDL.h>

namespace tiltwick::engine {

void drawTreeInto(SDL_Renderer* renderer, SdlPainter& painter, const Letterbox& box,
                  const Group& root, Color clear) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  const PixelRect bleed = box.bleedPixels();
  const bool bleedFillsTarget = box.bleedFillsTarget();
  if (bleedFillsTarget) {
    // No black bars to show: one clear is the whole background.
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
  } else {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  if (bleed.width <= 0 || bleed.height <= 0) return;  // a minimised window: nothing to show
  const SDL_Rect clip{bleed.x, bleed.y, bleed.width, bleed.height};
  SDL_RenderSetClipRect(renderer, &clip);
  if (!bleedFillsTarget) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer, &clip);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  root.draw(painter, box.contentToPixels(), 1.0f);
  SDL_RenderSetClipRect(renderer, nullptr);
}

void composeFrame(Compositor& compositor, const Letterbox& box, const Group& root, Color clear) {
  const PixelRect whole{0, 0, box.pixelWidth, box.pixelHeight};
  const PixelRect bleed = box.bleedPixels();
  compositor.setClip(whole);
  // Black bars only where the bleed leaves some: one pass over the pixels is the background.
  compositor.fill(whole, box.bleedFillsTarget() ? clear : Color{0, 0, 0, 255});
  if (bleed.width <= 0 || bleed.height <= 0) return;  // a minimised window: nothing to show
  if (!box.bleedFillsTarget()) compositor.fill(bleed, clear);
  compositor.setClip(bleed);
  root.draw(compositor, box.contentToPixels(), 1.0f);
}

}  // namespace tiltwick::engine
