#include "engine/render/canvas_painter.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>

#include "engine/render/picture_placement.h"

namespace tiltwick::engine {

namespace {
// A missing picture shows as this, so it cannot pass unnoticed on screen.
constexpr Color missingPictureColor{255, 0, 255, 255};

Color withAlpha(Color c, float alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
  return c;
}

// The transform that stretches a box of the box's own size over exactly its pixels.
Affine onto(PixelRect box) {
  return Affine::translate(static_cast<float>(box.x) + static_cast<float>(box.width) / 2,
                           static_cast<float>(box.y) + static_cast<float>(box.height) / 2);
}

Size sizeOf(PixelRect box) {
  return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

// The part of `source` filtered to the key's size, as a draw at that size would be.
SDL_Surface* shrink(SDL_Surface* source, const SourcePart& part, const ScaledPictureKey& key) {
  SDL_Surface* copy =
      SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!copy) return nullptr;
  const PixelRect box{0, 0, key.width, key.height};
  PixelCanvas(PixelView::of(copy))
      .map(PixelView::of(source), part, onto(box), sizeOf(box), Color{255, 255, 255, 255},
           PixelBlend::replace);
  return copy;
}
}  // namespace

CanvasPainter::CanvasPainter(PixelCanvas& canvas, AssetLibrary& assets, SDL_Renderer* renderer,
                             ShrunkCopyLimits shrunkLimits)
    : canvas_(canvas),
      assets_(assets),
      renderer_(renderer),
      others_(renderer, assets),
      shrunk_(shrunkLimits, SDL_FreeSurface) {}

void CanvasPainter::flushOthers() { SDL_RenderFlush(renderer_); }

bool CanvasPainter::drawOnWholePixels(const std::string& file, SDL_Surface* pixels,
                                      const Affine& toPixels, Size size, const SourcePart& source,
                                      Color tint, PixelBlend blend) {
  PixelRect box;
  if (!wholePixelBox(toPixels, size, box)) return false;
  SDL_Rect part;
  if (wholePixelPart(source, part) && box.width <= part.w && box.height <= part.h) {
    if (box.width == part.w && box.height == part.h) {
      canvas_.copy(PixelView::of(pixels), part.x, part.y, box, tint, blend);
      return true;
    }
    const ScaledPictureKey key{file, part, box.width, box.height};
    if (SDL_Surface* copy = shrunk_.find(key, [&] { return shrink(pixels, source, key); })) {
      canvas_.copy(PixelView::of(copy), 0, 0, box, tint, blend);
      return true;
    }
  }
  // Filtered into the same pixels a copy would fill, so nothing shifts once a copy exists.
  canvas_.map(PixelView::of(pixels), source, onto(box), sizeOf(box), tint, blend);
  return true;
}

void CanvasPainter::drawImage(const std::string& file, const Affine& toPixels, Size size,
                              const ImageRegion* region, Color tint, float alpha, Blend blend) {
  if (alpha <= 0) return;
  const Picture* picture = assets_.picture(file);
  if (!picture || !picture->pixels) {
    fillRect(toPixels, size, missingPictureColor, alpha);
    return;
  }
  const SourcePart source = pictureSourcePart(region, picture->width, picture->height);
  if (source.right <= source.left || source.bottom <= source.top) return;
  const Color color = withAlpha(tint, alpha);
  // An opaque picture drawn at full alpha covers what is beneath: no blending needed.
  PixelBlend mode = PixelBlend::blend;
  if (blend == Blend::additive) mode = PixelBlend::add;
  else if (picture->opaque && color.a == 255) mode = PixelBlend::replace;
  if (drawOnWholePixels(file, picture->pixels, toPixels, size, source, color, mode)) return;
  mapTurned(file, picture->pixels, toPixels, size, source, color, mode);
}

void CanvasPainter::mapTurned(const std::string& file, SDL_Surface* pixels, const Affine& toPixels,
                              Size size, const SourcePart& source, Color tint, PixelBlend blend) {
  SDL_Surface* from = pixels;
  SourcePart fromPart = source;
  SDL_Rect part;
  if (wholePixelPart(source, part)) {
    // Screen pixels per picture pixel along each of the picture's axes.
    float scale = std::max(std::hypot(toPixels.a, toPixels.b) * size.width / part.w,
                           std::hypot(toPixels.c, toPixels.d) * size.height / part.h);
    int width = part.w, height = part.h;
    // Each halving is made from the one before, so every picture pixel counts in it.
    while (scale < 0.5f && width > 1 && height > 1) {
      width = (width + 1) / 2;
      height = (height + 1) / 2;
      scale *= 2;
      const ScaledPictureKey key{file, part, width, height};
      SDL_Surface* half = shrunk_.find(key, [&] { return shrink(from, fromPart, key); });
      if (!half) break;  // not made yet: filtered from the smallest there is
      from = half;
      fromPart = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
  }
  canvas_.map(PixelView::of(from), fromPart, toPixels, size, tint, blend);
}

void CanvasPainter::fillRect(const Affine& toPixels, Size size, Color fill, float alpha) {
  if (alpha <= 0) return;
  const Color color = withAlpha(fill, alpha);
  const PixelBlend mode = color.a == 255 ? PixelBlend::replace : PixelBlend::blend;
  PixelRect box;
  if (wholePixelBox(toPixels, size, box)) canvas_.fill(box, color, mode);
  else canvas_.fillMapped(toPixels, size, color, mode);
}

void CanvasPainter::strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                               float alpha) {
  others_.strokeRect(toPixels, size, width, stroke, alpha);
  flushOthers();
}

void CanvasPainter::fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) {
  others_.fillCircle(toPixels, radius, fill, alpha);
  flushOthers();
}

void CanvasPainter::strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                                 float alpha) {
  others_.strokeCircle(toPixels, radius, width, stroke, alpha);
  flushOthers();
}

Size CanvasPainter::drawText(const Affine& toPixels, const std::string& text,
                             const TextStyle& style, Size box, float alpha) {
  const Size drawn = others_.drawText(toPixels, text, style, box, alpha);
  flushOthers();
  return drawn;
}

}  // namespace tiltwick::engine
