#include "engine/render/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tiltwick::engine {

OffscreenTarget::OffscreenTarget(const SdlVideo&, std::filesystem::path assetFolder, float scale,
                                 LogLine log)
    : box_(bleedLetterbox(scale)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, box_.pixelWidth, box_.pixelHeight, 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) error_ = std::string("cannot make the offscreen picture: ") + SDL_GetError();
  assets_ = std::make_unique<AssetLibrary>(renderer_, std::move(assetFolder), std::move(log),
                                           PictureStorage::pixels);
  if (renderer_) {
    canvas_ = std::make_unique<PixelCanvas>(PixelView::of(surface_));
    painter_ = std::make_unique<CanvasPainter>(*canvas_, *assets_, renderer_);
  }
}

OffscreenTarget::~OffscreenTarget() {
  // Textures and fonts go before the renderer that made them.
  painter_.reset();
  canvas_.reset();
  assets_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::drawFrame(const Group& root, Color clear) {
  if (!renderer_) return;
  const PixelRect bleed = box_.bleedPixels();
  canvas_->setClip({0, 0, box_.pixelWidth, box_.pixelHeight});
  // Black bars only where the bleed leaves some: one pass over the pixels is the background.
  canvas_->clear(box_.bleedFillsTarget() ? clear : Color{0, 0, 0, 255});
  if (!box_.bleedFillsTarget()) canvas_->fill(bleed, clear, PixelBlend::replace);
  canvas_->setClip(bleed);
  const SDL_Rect clip{bleed.x, bleed.y, bleed.width, bleed.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  root.draw(*painter_, box_.contentToPixels(), 1.0f);
  SDL_RenderFlush(renderer_);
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
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return failure("cannot create folder \"" + file.parent_path().string() + "\": " + ec.message());
  std::filesystem::path partial = file;
  partial += ".tmp";
  if (IMG_SavePNG(surface_, partial.c_str()) != 0) {
    Status failed = failure("cannot write \"" + file.string() + "\": " + IMG_GetError());
    std::filesystem::remove(partial, ec);
    return failed;
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    Status failed = failure("cannot write \"" + file.string() + "\": " + ec.message());
    std::filesystem::remove(partial, ec);
    return failed;
  }
  return {};
}

}  // namespace tiltwick::engine
