#pragma once
// The frame drawing both targets share: the clear colour over the whole target, then the tree
// through the letterbox, drawn wherever the target shows it (beside and beyond the bleed too,
// so art that reaches past the bleed shows there; black only where nothing is drawn).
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
