#pragma once
// Our own mapping of 32-bit pictures through any affine transform with linear filtering, which
// the compositor uses for turned pictures: pixman and SDL's software renderer both filter those in
// their generic paths, several times slower than these loops. Channels are bytes in memory, the
// fourth being alpha; a tint is given in the same order as the pixels.
//
// Sources hold colours premultiplied by alpha (filtering them then never darkens soft edges); the
// target is opaque, as a drawn frame is, so its colours are the same either way.
#include <cstdint>

#include "engine/display/geometry.h"
#include "engine/render/letterbox.h"
#include "engine/render/picture_placement.h"

namespace tiltwick::engine {

// replace: the source's pixels as they are (for opaque ones); blend: over what is beneath;
// add: brightening what is beneath, as glows do.
enum class PixelBlend { replace, blend, add };

struct PixelView {
  std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // bytes from one row to the next

  std::uint8_t* at(int x, int y) const { return pixels + y * pitch + x * 4; }
  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

class PixelCanvas {
 public:
  explicit PixelCanvas(PixelView target);

  // Nothing outside `clip` is touched (the whole target when not set).
  void setClip(PixelRect clip);
  // The source part stretched over the local box `size` centred on the origin, placed by
  // `toPixels`: every pixel whose centre falls inside the placed box takes the filtered source.
  // Given `visible`, the box in the source outside which every pixel is clear, blending and
  // adding pass over the target pixels that would only take clear ones (the same pixels result).
  void map(const PixelView& source, SourcePart part, const Affine& toPixels, Size size, Color tint,
           PixelBlend blend, const PixelRect* visible = nullptr);

 private:
  PixelView target_;
  PixelRect clip_;
};

}  // namespace tiltwick::engine
