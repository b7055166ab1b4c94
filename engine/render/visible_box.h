#pragma once
// Where a picture's visible pixels lie: the box around every pixel that is not fully clear,
// found once per picture, so that a turned sprite's clear margins are passed over instead of
// filtered (a spark is more than half margin, a puff of smoke nearly half).
#include <SDL_rect.h>

#include <unordered_map>

#include "engine/render/letterbox.h"
#include "engine/render/pixel_canvas.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

// The smallest box holding every pixel of `pixels` that is not all zero (premultiplied, so not
// fully clear); empty when every pixel is clear.
PixelRect visibleBox(const PixelView& pixels);

// Where `box`, in a picture's pixels, can show in a copy of the part `from` of it shrunk to
// `width` × `height`: scaled, widened by two copy pixels each way for the shrinking filter's
// reach, and held inside the copy.
PixelRect shrunkBox(PixelRect box, const SDL_Rect& from, int width, int height);

// Each picture's visible box, found on its first use. Pictures must keep their pixels, and stay,
// for as long as they are asked about (the asset library's pictures do).
class VisibleBoxes {
 public:
  PixelRect of(pixman_image_t* picture);

 private:
  std::unordered_map<pixman_image_t*, PixelRect> boxes_;
};

}  // namespace tiltwick::engine
