/*
 * Draws one frame of the display tree in two ways: through an SDL renderer, or through the
 * compositor into memory. Both clear the whole target first, then draw the root at full opacity
 * through the letterbox's transform, and both skip the tree when the target has no pixels.
 */
#include "engine/render/draw_frame.h"

#include <SDL.h>

namespace tiltwick::engine {

void drawTreeInto(SDL_Renderer* renderer, SdlPainter& painter, const Letterbox& box,
                  const Group& root, Color clear) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
  if (box.pixelWidth <= 0 || box.pixelHeight <= 0) return;  // a minimised window: nothing to show
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  root.draw(painter, box.contentToPixels(), 1.0f);
}

void composeFrame(Compositor& compositor, const Letterbox& box, const Group& root, Color clear) {
  const PixelRect whole{0, 0, box.pixelWidth, box.pixelHeight};
  // Begun ahead of the clip and the clear, so that they belong to the frame's opening draws.
  compositor.beginFrame();
  compositor.setClip(whole);
  compositor.fill(whole, clear);
  // A minimised window has nothing to show.
  if (whole.width > 0 && whole.height > 0) root.draw(compositor, box.contentToPixels(), 1.0f);
  // Reached for an empty target too, so every beginFrame here is paired.
  compositor.endFrame();
}

}  // namespace tiltwick::engine
