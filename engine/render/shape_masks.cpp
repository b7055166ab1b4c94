/*
 * Rasterises shapes into coverage masks and hands them out again while the shape, its turn and
 * scale and its position within a pixel stay the same. `find` splits the translation into whole
 * pixels and sixteenths, looks the rest up as a key, and on a miss has `trianglesOf` cut the shape
 * into triangles, places them and lets pixman fill the mask. A map holds the masks and a list
 * orders their keys by use; the two must change together. The cache owns the pixman images and
 * releases them on eviction or destruction.
 */
#include "engine/render/shape_masks.h"

#include "engine/render/rounded_box.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tiltwick::engine {

namespace {
// Positions are rounded to this many steps a pixel, so a mask may be off by up to 1/32 of a pixel,
// in exchange for at most 256 variants of one shape at one turn and scale.
constexpr int subPixelSteps = 16;
// Beyond this many pixels from the target's origin a shape is off any screen.
constexpr float farAway = 1e7f;

struct Triangles {
  std::vector<Point> corners;  // three a triangle, in local points
  void add(Point a, Point b, Point c) { corners.insert(corners.end(), {a, b, c}); }
  void quad(Point a, Point b, Point c, Point d) {
    add(a, b, c);
    add(a, c, d);
  }
};

// Cuts the shape into triangles that meet along edges without overlapping, because their coverage
// is added up later. `pixelsPerPoint` affects only how finely curves are divided; the points stay
// local.
Triangles trianglesOf(const ShapeGeometry& shape, float pixelsPerPoint) {
  Triangles t;
  const float hw = shape.width / 2, hh = shape.height / 2, hs = shape.stroke / 2;
  switch (shape.kind) {
    case ShapeKind::box:
      t.quad({-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh});
      break;
    case ShapeKind::boxOutline: {
      const float ow = hw + hs, oh = hh + hs;
      const float iw = std::max(0.0f, hw - hs), ih = std::max(0.0f, hh - hs);
      const Point outer[] = {{-ow, -oh}, {ow, -oh}, {ow, oh}, {-ow, oh}};
      const Point inner[] = {{-iw, -ih}, {iw, -ih}, {iw, ih}, {-iw, ih}};
      for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4;
        t.quad(outer[k], outer[next], inner[next], inner[k]);
      }
      break;
    }
    case ShapeKind::disc:
    case ShapeKind::ring: {
      const bool ring = shape.kind == ShapeKind::ring;
      // For discs and rings `width` is the radius, so it is not halved as it is for boxes.
      const float outer = ring ? shape.width + hs : shape.width;
      const float inner = ring ? std::max(0.0f, shape.width - hs) : 0;
      const int sides = circleSegments(outer * pixelsPerPoint);
      const auto at = [&](float r, int i) {
        // The remainder makes the closing point exactly the first one; the cosine and sine of a
        // full turn could differ slightly and leave a sliver.
        const float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i % sides) / sides;
        return Point{r * std::cos(angle), r * std::sin(angle)};
      };
      for (int i = 0; i < sides; ++i) {
        if (ring) t.quad(at(outer, i), at(outer, i + 1), at(inner, i + 1), at(inner, i));
        else t.add({0, 0}, at(outer, i), at(outer, i + 1));
      }
      break;
    }
    case ShapeKind::roundedBox: {
      const std::vector<Point> outline = roundedBoxOutline(
          {shape.width, shape.height}, shape.corner, quarterCircleChords(shape.corner * pixelsPerPoint));
      // Convex: a fan from the centre covers it once.
      for (std::size_t i = 0; i < outline.size(); ++i) t.add({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
      break;
    }
    case ShapeKind::roundedBoxOutline: {
      const float outerCorner = shape.corner > 0 ? shape.corner + hs : 0;
      const int chords = quarterCircleChords(outerCorner * pixelsPerPoint);
      const std::vector<Point> outer =
          roundedBoxOutline({shape.width + shape.stroke, shape.height + shape.stroke}, outerCorner, chords);
      // The shared chord count lets outer and inner points be paired by index.
      const std::vector<Point> inner =
          roundedBoxOutline({std::max(0.0f, shape.width - shape.stroke), std::max(0.0f, shape.height - shape.stroke)},
                            std::max(0.0f, shape.corner - hs), chords);
      for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        t.quad(outer[i], outer[next], inner[next], inner[i]);
      }
      break;
    }
  }
  return t;
}

pixman_point_fixed_t fixedPoint(Point p, float left, float top) {
  return {pixman_double_to_fixed(p.x - left), pixman_double_to_fixed(p.y - top)};
}
}  // namespace

int circleSegments(float pixelRadius) {
  constexpr float tolerance = 0.25f;
  // Tiny radii are settled here, since the quotient below would divide by zero or push the arc
  // cosine out of its domain.
  if (pixelRadius <= tolerance) return 8;
  // A chord over the angle s lies r * (1 - cos(s / 2)) inside the circle at its middle; this
  // solves that for a quarter pixel. A radius of 100 gives about 0.1415 radians, so 44.4 sides,
  // rounded up to 45.
  const float step = 2.0f * std::acos(1.0f - tolerance / pixelRadius);
  const int sides = static_cast<int>(std::ceil(2.0f * static_cast<float>(M_PI) / step));
  return std::clamp(sides, 12, 720);
}

// At least one mask must fit, because eviction reads the last key in the list and would find none
// at a capacity of zero.
ShapeMasks::ShapeMasks(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

ShapeMasks::~ShapeMasks() {
  for (auto& [key, entry] : masks_) pixman_image_unref(entry.mask.image);
}

const ShapeMask* ShapeMasks::find(const ShapeGeometry& shape, const Affine& m) {
  for (const float v : {m.a, m.b, m.c, m.d, m.tx, m.ty, shape.width, shape.height, shape.stroke, shape.corner})
    if (!(std::abs(v) <= farAway)) return nullptr;  // NaN too
  // The whole pixel of the translation moves the mask; the rest is part of its shape.
  const float wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
  // Rounding can reach a full pixel: 12.97 is 12 and 15.5 sixteenths, which rounds to 16, so the
  // origin becomes 13 and the step 0. Flooring keeps steps positive for negative positions too:
  // -0.25 is -1 and 12 sixteenths.
  int stepX = static_cast<int>(std::lround((m.tx - wholeX) * subPixelSteps));
  int stepY = static_cast<int>(std::lround((m.ty - wholeY) * subPixelSteps));
  const int originX = static_cast<int>(wholeX) + stepX / subPixelSteps;
  const int originY = static_cast<int>(wholeY) + stepY / subPixelSteps;
  stepX %= subPixelSteps;
  stepY %= subPixelSteps;
  const Key key{static_cast<int>(shape.kind), m.a, m.b, m.c, m.d, stepX, stepY,
                shape.width, shape.height, shape.stroke, shape.corner};

  auto found = masks_.find(key);
  if (found == masks_.end()) {
    // Built from the rounded steps and not the exact translation, so the mask suits every position
    // that shares its key.
    const Affine local{m.a, m.b, m.c, m.d, static_cast<float>(stepX) / subPixelSteps,
                       static_cast<float>(stepY) / subPixelSteps};
    const Triangles triangles = trianglesOf(shape, m.largestAxis());
    float left = farAway, top = farAway, right = -farAway, bottom = -farAway;
    std::vector<Point> placed;
    for (const Point& p : triangles.corners) {
      placed.push_back(local.apply(p));
      left = std::min(left, placed.back().x), right = std::max(right, placed.back().x);
      top = std::min(top, placed.back().y), bottom = std::max(bottom, placed.back().y);
    }
    // The mask starts on a whole pixel, so its place can be kept as integers and moved without
    // resampling.
    left = std::floor(left), top = std::floor(top);
    const int width = static_cast<int>(std::ceil(right - left));
    const int height = static_cast<int>(std::ceil(bottom - top));
    // These refusals come before eviction, so a shape that cannot be made costs no kept mask.
    // Nothing is remembered about it, and the next call tries again.
    if (placed.empty() || width <= 0 || height <= 0 || width > maxSide || height > maxSide)
      return nullptr;
    // Given no buffer, pixman allocates the pixels and clears them, as the adding below needs.
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, width, height, nullptr, 0);
    if (!image) return nullptr;
    std::vector<pixman_triangle_t> fixed;
    for (std::size_t i = 0; i + 2 < placed.size(); i += 3)
      fixed.push_back({fixedPoint(placed[i], left, top), fixedPoint(placed[i + 1], left, top),
                       fixedPoint(placed[i + 2], left, top)});
    pixman_add_triangles(image, 0, 0, static_cast<int>(fixed.size()), fixed.data());
    ++made_;

    if (masks_.size() >= capacity_) {
      // The map entry is found through the list's last key, so that key is removed last.
      const auto oldest = masks_.find(recency_.back());
      pixman_image_unref(oldest->second.mask.image);
      masks_.erase(oldest);
      recency_.pop_back();
    }
    recency_.push_front(key);
    const ShapeMask mask{image, static_cast<int>(left), static_cast<int>(top), width, height};
    found = masks_.emplace(key, Entry{mask, recency_.begin()}).first;
  } else {
    // Splicing moves the node without invalidating iterators, so the one stored in the entry stays
    // right.
    recency_.splice(recency_.begin(), recency_, found->second.recency);
  }
  // The kept mask stays at the key's own origin and a copy is moved. That one slot is overwritten
  // by each successful call, and the image still belongs to the cache.
  placed_ = found->second.mask;
  placed_.x += originX;
  placed_.y += originY;
  return &placed_;
}

}  // namespace tiltwick::engine
