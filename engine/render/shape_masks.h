#pragma once
// Outlines, circles and turned boxes rasterised once (antialiased, by pixman) into 8-bit coverage
// masks and kept, so a shape that stays as it is costs one masked fill a frame. A mask is known
// by the shape in target pixels: its transform's turn and scale, its sizes, and where it falls
// inside a pixel to a sixteenth; its whole-pixel position is applied as it is drawn. Bounded: the
// least recently used mask goes first.
#include <cstdint>
#include <list>
#include <map>
#include <tuple>

#include "engine/display/geometry.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

// Enough sides that no chord strays more than a quarter pixel inside the true circle.
int circleSegments(float pixelRadius);

enum class ShapeKind { box, boxOutline, disc, ring, roundedBox, roundedBoxOutline };

// A box is `width` × `height` centred on the origin, a disc or ring of radius `width`; outlines
// and rings are `stroke` wide, centred on the edge. A rounded box's corners have radius `corner`
// (already held to half its shorter side).
struct ShapeGeometry {
  ShapeKind kind = ShapeKind::box;
  float width = 0, height = 0, stroke = 0;
  float corner = 0;
};

struct ShapeMask {
  pixman_image_t* image = nullptr;  // PIXMAN_a8
  int x = 0, y = 0;                 // the target pixel under the mask's first pixel
  int width = 0, height = 0;
};

class ShapeMasks {
 public:
  // Masks larger than this either way are not made: such a shape lies far beyond any screen.
  static constexpr int maxSide = 4096;

  explicit ShapeMasks(std::size_t capacity = 128);
  ~ShapeMasks();
  ShapeMasks(const ShapeMasks&) = delete;
  ShapeMasks& operator=(const ShapeMasks&) = delete;

  // The shape's mask as `toPixels` places it; nullptr when it covers nothing or is out of reach.
  // Valid until the next call.
  const ShapeMask* find(const ShapeGeometry& shape, const Affine& toPixels);

  std::size_t size() const { return masks_.size(); }
  // How many masks have been rasterised so far, kept or since dropped.
  std::uint64_t made() const { return made_; }

 private:
  using Key = std::tuple<int, float, float, float, float, int, int, float, float, float, float>;
  struct Entry {
    ShapeMask mask;  // placed at the key's whole-pixel origin (0, 0)
    std::list<Key>::iterator recency;
  };

  std::size_t capacity_;
  std::map<Key, Entry> masks_;
  std::list<Key> recency_;  // most recently used first
  ShapeMask placed_;
  std::uint64_t made_ = 0;
};

}  // namespace tiltwick::engine
