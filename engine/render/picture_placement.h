#pragma once
// Where a picture lands on whole pixels, shared by every painter: a box that is neither turned
// nor flipped can be copied pixel for pixel instead of filtered.
#include <SDL_rect.h>

#include "engine/display/painter.h"
#include "engine/render/letterbox.h"

namespace tiltwick::engine {

// Part of a picture in its pixels: whole-pixel edges for copies, any edges for filtering.
struct SourcePart {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The pixels whose centres lie inside the placed box (a centre on its left or top edge counts);
// false when the transform turns or flips it, or when no pixel is covered.
bool wholePixelBox(const Affine& toPixels, Size size, PixelRect& box);

// The region of a picture of `width` × `height` pixels in those pixels (the region is in the
// sheet's declared units), cut to the picture; the whole picture without one. Empty for a sheet
// of no size.
SourcePart pictureSourcePart(const ImageRegion* region, int width, int height);

// The part on whole pixels; false when an edge lies between pixels or the part is empty.
bool wholePixelPart(const SourcePart& part, SDL_Rect& pixels);

}  // namespace tiltwick::engine
