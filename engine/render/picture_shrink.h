#pragma once
// Pictures shrunk through pixman into copies of their own, for the compositor to keep: by block
// means where the shrink is a power of two, otherwise by pixman's filters, linear when the
// picture shrinks little and averaging each copy pixel's whole footprint when it shrinks more.
#include "engine/render/picture_placement.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/shrunk_copy_cache.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

// The pixels of a pixman image, as our own code reads them.
PixelView viewOf(pixman_image_t* image);

// The part of a picture filtered to key.width × key.height, as drawing it at that size would
// be; nullptr when the part holds no pixel or memory runs out.
pixman_image_t* shrinkPicture(pixman_image_t* picture, const SourcePart& part, const ScaledPictureKey& key);

}  // namespace tiltwick::engine
