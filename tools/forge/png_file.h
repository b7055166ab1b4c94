#pragma once
// Writes a drawn picture as a PNG laid out for fast reading: rows stored unfiltered and packed at
// the highest compression. Unfiltered rows make the file about a quarter larger but let the game
// decode it in two thirds of the time, which is what a scene's first frame waits for.
#include <cairo.h>

#include <filesystem>

namespace tiltwick::forge {

// The surface (32-bit with alpha, as every forge picture is) as an RGBA PNG with straight colours,
// un-premultiplied exactly as Cairo's own writer does. Throws with the file named when it cannot.
void writeFastPng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace tiltwick::forge
