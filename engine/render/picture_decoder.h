#pragma once
// Reading picture files into pixels, one file or many at once spread over the machine's cores.
// Uses only SDL surfaces, never a renderer, so it is safe off the drawing thread once SdlVideo
// has started image loading.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace tiltwick::engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// How the decoded pixels are laid out: as the file gave them, or as SDL_PIXELFORMAT_ARGB8888
// (pixman's a8r8g8b8) with colours premultiplied by alpha, as the compositor draws them
// (filtering then never lets the colour of a see-through pixel bleed into its neighbours).
enum class PixelLayout { asRead, premultipliedArgb32 };

// A decoded picture file, or the reason ("cannot be read: ...") when there are no pixels.
struct DecodedPicture {
  SurfacePtr surface;
  bool opaque = false;  // every pixel fully opaque
  std::string error;
};

// Multiplies every colour of a 32-bit surface with an alpha channel by its pixel's alpha, rounded;
// true when every pixel was opaque (and so nothing changed).
bool premultiplyAlpha(SDL_Surface* surface);

DecodedPicture decodePicture(const std::filesystem::path& file, PixelLayout layout);
// The same for each file, in the files' order, decoded on up to as many threads as there are cores
// (or maxThreads, when it is not 0).
std::vector<DecodedPicture> decodePictures(const std::vector<std::filesystem::path>& files,
                                           PixelLayout layout, std::size_t maxThreads = 0);
// The same, each picture handed to `deliver` with its index in the list as soon as it is decoded,
// on the thread that decoded it; returns when all have been.
void decodePictures(const std::vector<std::filesystem::path>& files, PixelLayout layout, std::size_t maxThreads,
                    const std::function<void(std::size_t, DecodedPicture)>& deliver);

}  // namespace tiltwick::engine
