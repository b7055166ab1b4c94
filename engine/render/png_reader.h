#pragma once
// Reading a PNG of the kind the forge writes (8-bit RGB or RGBA, not interlaced) straight into
// premultiplied SDL_PIXELFORMAT_ARGB8888 pixels, in one pass: the file read whole, its data
// inflated at once by libdeflate (several times zlib's speed on long runs of equal pixels), then
// each row unfiltered and premultiplied in place. A full-screen picture decodes in a fraction of
// SDL_image's time, which a scene's first frame waits for.
#include <filesystem>
#include <optional>

#include "engine/render/picture_decoder.h"

namespace tiltwick::engine {

// The file's pixels as decodePicture gives them for PixelLayout::premultipliedArgb32; nothing
// when the file is of another kind (a palette, a transparent colour, 16 bits, interlaced, ...) or
// cannot be read this way: SDL_image then reads it, and says what is wrong with it.
std::optional<DecodedPicture> readPremultipliedPng(const std::filesystem::path& file);

}  // namespace tiltwick::engine
