#pragma once
// Our own drawing into 32-bit RGBA pixels (bytes r, g, b, a in memory): boxes filled, pictures
// copied on whole pixels, and pictures mapped through any affine transform with linear filtering.
// The offscreen target draws pictures with it because SDL's software renderer spends most of a
// frame in its generic triangle path, a dozen times slower than these loops.
//
// Sources hold colours premultiplied by alpha (filtering them then never darkens soft edges); the
// target is opaque, as a drawn frame is, so its colours are the same either way.
#include <cstdint>

#include "engine/display/geometry.h"
#include "engine/render/letterbox.h"

struct SDL_Surface;

namespace tiltwick::engine {

// replace: the source's pixels as they are (for opaque ones); blend: over what is beneath;
// add: brightening what is beneath, as glows do.
enum class PixelBlend { replace, blend, add };

struct PixelView {
  std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // bytes from one row to the next

  // The pixels of a 32-bit RGBA surface; an empty view for any other.
  static PixelView of(SDL_Surface* surface);
  std::uint8_t* at(int x, int y) const { return pixels + y * pitch + x * 4; }
  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

// Part of a source in its pixels: whole-pixel edges for copies, any edges for mapping.
struct SourcePart {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class PixelCanvas {
 public:
  explicit PixelCanvas(PixelView target);

  // Nothing outside `clip` is touched (the whole target when not set).
  void setClip(PixelRect clip);
  void clear(Color color);
  void fill(PixelRect box, Color color, PixelBlend blend);
  // The source's pixels from (sx, sy) copied unscaled into `to`, each multiplied by `tint` (its
  // alpha included).
  void copy(const PixelView& source, int sx, int sy, PixelRect to, Color tint, PixelBlend blend);
  // The source part stretched over the local box `size` centred on the origin, placed by
  // `toPixels`: every pixel whose centre falls inside the placed box takes the filtered source.
  void map(const PixelView& source, SourcePart part, const Affine& toPixels, Size size, Color tint,
           PixelBlend blend);
  // The local box `size` centred on the origin, placed by `toPixels`, filled with one colour.
  void fillMapped(const Affine& toPixels, Size size, Color color, PixelBlend blend);

 private:
  PixelView target_;
  PixelRect clip_;
};

}  // namespace tiltwick::engine
