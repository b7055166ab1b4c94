/*
 * Composes frames into an SDL surface in memory and reads them back. `make` creates and checks the
 * surface, then hands it to the constructor, which points a compositor at its pixels for the
 * target's whole life. Each drawFrame writes there directly, so readPixel and writePng see the
 * latest frame without a copy.
 */
#include "engine/render/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/device/printable_text.h"
#include "engine/render/draw_frame.h"
#include "engine/render/png_file.h"

namespace tiltwick::engine {

Result<std::unique_ptr<OffscreenTarget>> OffscreenTarget::make(const SdlVideo& video,
                                                              std::filesystem::path assetFolder, float scale,
                                                              LogLine log) {
  return make(video, std::move(assetFolder), bleedLetterbox(scale), std::move(log));
}

Result<std::unique_ptr<OffscreenTarget>> OffscreenTarget::make(const SdlVideo&, std::filesystem::path assetFolder,
                                                              const Letterbox& box, LogLine log) {
  // ARGB8888 at 32 bits is a layout the compositor's setTarget accepts.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, box.pixelWidth, box.pixelHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  // The compositor writes straight into the pixels, which a surface that must be locked forbids.
  if (!surface || SDL_MUSTLOCK(surface)) {
    // The reason is copied into a string before the surface is freed, as SDL's message lives in a
    // buffer that later calls may overwrite.
    const std::string why = surface ? "its pixels cannot be written directly" : SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return failure("cannot make the offscreen picture: " + why);
  }
  // The constructor is private, out of make_unique's reach, hence the plain new. From here the
  // target owns the surface.
  return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(box, surface, std::move(assetFolder), std::move(log)));
}

// The library is built without a renderer and keeps pictures as pixels, as the compositor
// requires. It is declared ahead of the compositor, so it exists by the time `*assets_` is taken.
OffscreenTarget::OffscreenTarget(const Letterbox& box, SDL_Surface* surface, std::filesystem::path assetFolder,
                                 LogLine log)
    : box_(box),
      surface_(surface),
      assets_(std::make_unique<AssetLibrary>(nullptr, std::move(assetFolder), std::move(log),
                                             PictureStorage::pixels)),
      compositor_(std::make_unique<Compositor>(*assets_)) {
  compositor_->setTarget({static_cast<std::uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch});
}

OffscreenTarget::~OffscreenTarget() {
  // The compositor's cached pictures go before the pictures and the pixels they were made from.
  compositor_.reset();
  assets_.reset();
  SDL_FreeSurface(surface_);
}

void OffscreenTarget::drawFrame(const Group& root, Color clear) { composeFrame(*compositor_, box_, root, clear); }

Color OffscreenTarget::readPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows are `pitch` bytes apart, which may exceed width × 4, so the row is found by pitch and
  // only the column by 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
  Color c;
  // Channels come back as stored, that is, already multiplied by alpha where the pixel is
  // see-through.
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

Status OffscreenTarget::writePng(const std::filesystem::path& file) {
  const Status written = replaceWithPng(surface_, file);
  // The path goes through `printable` before it joins the message.
  if (!written) return failure("cannot write \"" + printable(file.string()) + "\": " + written.error());
  return {};
}

}  // namespace tiltwick::engine
