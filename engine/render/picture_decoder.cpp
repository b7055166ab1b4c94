#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/render/png_reader.h"

namespace tiltwick::engine {

namespace {
// True when no pixel lets anything beneath show through; unknown layouts count as see-through.
bool everyPixelOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (SDL_HasColorKey(surface)) return false;
  if (format->Amask == 0) return format->palette == nullptr;
  if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  const int alphaByte = format->Ashift / 8;
  if (format->Ashift % 8 != 0 || format->Aloss != 0) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + alphaByte;
    for (int x = 0; x < surface->w; ++x)
      if (row[x * 4] != 255) return false;
  }
  return true;
}

bool isPlain(SDL_Surface* surface, Uint32 format) {
  return surface->format->format == format && !SDL_HasColorKey(surface) && !SDL_MUSTLOCK(surface);
}
}  // namespace

// One pass, as this runs over every picture loaded; whole words, so it serves either channel order.
bool premultiplyAlpha(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0) return format->Amask == 0;
  bool opaque = true;
  const Uint32 shifts[3] = {format->Rshift, format->Gshift, format->Bshift};
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 pixel = row[x];
      const Uint32 a = (pixel & format->Amask) >> format->Ashift;
      if (a == 255) continue;
      opaque = false;
      // Pictures are mostly runs of clear or of opaque pixels.
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      Uint32 result = pixel & format->Amask;
      for (const Uint32 shift : shifts) result |= (((pixel >> shift) & 0xFF) * a + 127) / 255 << shift;
      row[x] = result;
    }
  }
  return opaque;
}

void FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

DecodedPicture decodePicture(const std::filesystem::path& file, PixelLayout layout) {
  if (layout == PixelLayout::premultipliedArgb32) {
    if (auto read = readPremultipliedPng(file)) return std::move(read).value();
  }
  DecodedPicture decoded;
  decoded.surface.reset(IMG_Load(file.c_str()));
  if (!decoded.surface) {
    decoded.error = std::string("cannot be read: ") + IMG_GetError();
    return decoded;
  }
  if (layout == PixelLayout::asRead) {
    decoded.opaque = everyPixelOpaque(decoded.surface.get());
    return decoded;
  }
  const Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (!isPlain(decoded.surface.get(), format)) {
    decoded.surface.reset(SDL_ConvertSurfaceFormat(decoded.surface.get(), format, 0));
    if (!decoded.surface) {
      decoded.error = std::string("cannot be read: ") + SDL_GetError();
      return decoded;
    }
  }
  // A colour key has become clear pixels by now, so both layouts agree on which are opaque.
  decoded.opaque = premultiplyAlpha(decoded.surface.get());
  return decoded;
}

std::vector<DecodedPicture> decodePictures(const std::vector<std::filesystem::path>& files,
                                           PixelLayout layout, std::size_t maxThreads) {
  std::vector<DecodedPicture> decoded(files.size());
  // Each index is written by one thread only.
  decodePictures(files, layout, maxThreads,
                 [&decoded](std::size_t index, DecodedPicture picture) { decoded[index] = std::move(picture); });
  return decoded;
}

void decodePictures(const std::vector<std::filesystem::path>& files, PixelLayout layout, std::size_t maxThreads,
                    const std::function<void(std::size_t, DecodedPicture)>& deliver) {
  // Largest files first: the longest decode then starts at once instead of last.
  std::vector<std::size_t> order(files.size());
  std::vector<std::uintmax_t> sizes(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code unknown;
    order[i] = i;
    sizes[i] = std::filesystem::file_size(files[i], unknown);
    if (unknown) sizes[i] = 0;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t k = next++; k < files.size(); k = next++)
      deliver(order[k], decodePicture(files[order[k]], layout));
  };
  std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  if (maxThreads != 0) cores = std::min(cores, maxThreads);
  const std::size_t threads = std::min(cores, files.size());
  // SDL threads, not std::thread: SDL keeps its error message per thread and frees it only when
  // a thread it started ends, and a failed decode sets one.
  const auto run = [](void* job) {
    (*static_cast<decltype(work)*>(job))();
    return 0;
  };
  std::vector<SDL_Thread*> helpers;
  // The calling thread takes a share too, so one fewer helper keeps the count within the cores.
  for (std::size_t i = 1; i < threads; ++i) {
    SDL_Thread* helper = SDL_CreateThread(run, "picture decoder", &work);
    if (!helper) break;  // no more threads to be had: those running, and this one, finish the list
    helpers.push_back(helper);
  }
  work();
  for (SDL_Thread* helper : helpers) SDL_WaitThread(helper, nullptr);
}

}  // namespace tiltwick::engine
