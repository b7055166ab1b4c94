#pragma once
// The headless painter: pictures and boxes go straight into the target's pixels through our own
// canvas; outlines, circles and text, which are few and small, go through SDL's software renderer
// drawing into the same pixels, flushed after each so that the order of drawing holds.
#include <SDL_render.h>

#include "engine/display/painter.h"
#include "engine/render/asset_library.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/shrunk_copy_cache.h"

namespace tiltwick::engine {

class CanvasPainter final : public Painter {
 public:
  // `assets` keeps pictures as pixels; `renderer` draws into the canvas's pixels. All three must
  // outlive the painter.
  CanvasPainter(PixelCanvas& canvas, AssetLibrary& assets, SDL_Renderer* renderer,
                ShrunkCopyLimits shrunkLimits = {});

  void drawImage(const std::string& file, const Affine& toPixels, Size size,
                 const ImageRegion* region, Color tint, float alpha, Blend blend) override;
  void fillRect(const Affine& toPixels, Size size, Color fill, float alpha) override;
  void strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                  float alpha) override;
  void fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) override;
  void strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                    float alpha) override;
  Size drawText(const Affine& toPixels, const std::string& text, const TextStyle& style, Size box,
                float alpha) override;

  // Pictures drawn smaller than their pixels, shrunk once.
  const ShrunkCopyCache<SDL_Surface*>& shrunkCopies() const { return shrunk_; }
  const TextCache& textCache() const { return others_.textCache(); }

 private:
  // A picture neither turned nor flipped lands on whole pixels: copied unscaled from the picture
  // or its shrunk copy, or else filtered into those pixels. False for any other placement.
  bool drawOnWholePixels(const std::string& file, SDL_Surface* pixels, const Affine& toPixels,
                         Size size, const SourcePart& source, Color tint, PixelBlend blend);
  // A turned picture drawn at under half its pixels' size is filtered from a copy halved until it
  // is not: no picture pixel is skipped over, and the smaller copy stays in the processor's cache.
  void mapTurned(const std::string& file, SDL_Surface* pixels, const Affine& toPixels, Size size,
                 const SourcePart& source, Color tint, PixelBlend blend);
  // SDL's queued drawing lands in the pixels before the canvas draws over it.
  void flushOthers();

  PixelCanvas& canvas_;
  AssetLibrary& assets_;
  SDL_Renderer* renderer_;
  SdlPainter others_;
  ShrunkCopyCache<SDL_Surface*> shrunk_;
};

}  // namespace tiltwick::engine
