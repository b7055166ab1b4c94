#pragma once
// The frame drawing both targets share: black beyond the bleed, the clear colour inside it, then
// the tree through the letterbox, clipped to the bleed.
#include "engine/display/display_object.h"
#include "engine/render/compositor.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_painter.h"

namespace tiltwick::engine {

void drawTreeInto(SDL_Renderer* renderer, SdlPainter& painter, const Letterbox& box,
                  const Group& root, Color clear);

// The same frame composed in memory: into the compositor's target, which is the letterbox's size.
void composeFrame(Compositor& compositor, const Letterbox& box, const Group& root, Color clear);

}  // namespace tiltwick::engine
