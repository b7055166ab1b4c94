#include "engine/render/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/device/printable_text.h"
#include "engine/render/draw_frame.h"
#include "engine/render/png_file.h"

namespace tiltwick::engine {

OffscreenTarget::OffscreenTarget(const SdlVideo& video, std::filesystem::path assetFolder, float scale,
                                 LogLine log)
    : OffscreenTarget(video, std::move(assetFolder), bleedLetterbox(scale), std::move(log)) {}

OffscreenTarget::OffscreenTarget(const SdlVideo&, std::filesystem::path assetFolder, const Letterbox& box,
                                 LogLine log)
    : box_(box) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, box_.pixelWidth, box_.pixelHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  assets_ = std::make_unique<AssetLibrary>(nullptr, std::move(assetFolder), std::move(log),
                                           PictureStorage::pixels);
  if (!surface_ || SDL_MUSTLOCK(surface_)) {
    error_ = std::string("cannot make the offscreen picture: ") + SDL_GetError();
    return;
  }
  compositor_ = std::make_unique<Compositor>(*assets_);
  compositor_->setTarget({surface_->pixels, surface_->w, surface_->h, surface_->pitch});
}

OffscreenTarget::~OffscreenTarget() {
  // The compositor's cached pictures go before the pictures and the pixels they were made from.
  compositor_.reset();
  assets_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::drawFrame(const Group& root, Color clear) {
  if (compositor_) composeFrame(*compositor_, box_, root, clear);
}

Color OffscreenTarget::readPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
  Color c;
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

Status OffscreenTarget::writePng(const std::filesystem::path& file) {
  if (!surface_) return failure("no picture to save: " + error_);
  std::string reason;
  if (!replaceWithPng(surface_, file, reason))
    return failure("cannot write \"" + printable(file.string()) + "\": " + reason);
  return {};
}

}  // namespace tiltwick::engine
