#include "engine/render/picture_shrink.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/block_shrink.h"

namespace tiltwick::engine {

PixelView viewOf(pixman_image_t* image) {
  return {reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image)), pixman_image_get_width(image),
          pixman_image_get_height(image), pixman_image_get_stride(image)};
}

namespace {
// Shrunk copies are made once, so they can afford the better filter: shrunk by more than this,
// each copy pixel averages the picture pixels under its whole footprint; down to it, linear
// filtering reads every picture pixel anyway.
constexpr double linearDownTo = 0.75;
// Wider footprints than this many picture pixels are averaged over this many: such a picture is
// a speck on screen.
constexpr double widestFootprint = 16;

struct Transform {
  double m[2][3];  // target pixel -> picture pixel
};

bool representable(const Transform& t) {
  for (const auto& row : t.m)
    for (const double v : row)
      if (!(std::abs(v) < 30000)) return false;  // pixman's 16.16 fixed point; NaN too
  return true;
}

pixman_transform_t fixedTransform(const Transform& t) {
  pixman_transform_t f;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) f.matrix[r][c] = pixman_double_to_fixed(t.m[r][c]);
  f.matrix[2][0] = f.matrix[2][1] = 0;
  f.matrix[2][2] = pixman_fixed_1;
  return f;
}

// Linear filtering when the picture is not shrunk much; otherwise each target pixel averages the
// picture pixels under it, `footprintX` × `footprintY` of them. pixman does this averaging in its
// generic path, a hundred times slower than a copy: fine once per copy, never per frame.
void setFilter(pixman_image_t* image, double footprintX, double footprintY) {
  if (footprintX <= 1 / linearDownTo && footprintY <= 1 / linearDownTo) {
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return;
  }
  const auto width = [](double footprint) {
    return pixman_double_to_fixed(std::clamp(footprint, 1.0, widestFootprint));
  };
  int count = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &count, width(footprintX), width(footprintY), PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE,
      PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 2, 2);
  if (params) {
    pixman_image_set_filter(image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    std::free(params);
  } else {
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
}

// The whole-pixel part of a picture that holds `part`, as an image of its own (the picture when
// the part is all of it), so filtering never reads a neighbouring frame of a sheet.
pixman_image_t* partImage(pixman_image_t* picture, const SourcePart& part, int& x, int& y) {
  const int width = pixman_image_get_width(picture), height = pixman_image_get_height(picture);
  x = std::clamp(static_cast<int>(std::floor(part.left)), 0, width);
  y = std::clamp(static_cast<int>(std::floor(part.top)), 0, height);
  const int right = std::clamp(static_cast<int>(std::ceil(part.right)), x, width);
  const int bottom = std::clamp(static_cast<int>(std::ceil(part.bottom)), y, height);
  if (right <= x || bottom <= y) return nullptr;
  if (x == 0 && y == 0 && right == width && bottom == height) return pixman_image_ref(picture);
  const int stride = pixman_image_get_stride(picture);
  auto* first = reinterpret_cast<std::uint32_t*>(
      reinterpret_cast<std::uint8_t*>(pixman_image_get_data(picture)) + y * stride + x * 4);
  return pixman_image_create_bits(pixman_image_get_format(picture), right - x, bottom - y, first,
                                  stride);
}

// Maps target pixels into `part` of a picture whose pixels start at (originX, originY) of it, for
// the local box `size` placed by `toPixels`; false when it cannot be inverted.
bool pictureTransform(const Affine& toPixels, Size size, const SourcePart& part, int originX,
                      int originY, Transform& t) {
  const double a = toPixels.a, b = toPixels.b, c = toPixels.c, d = toPixels.d;
  const double det = a * d - b * c;
  if (!(std::abs(det) > 1e-12) || size.width <= 0 || size.height <= 0) return false;
  // Target pixel -> local point.
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  const double itx = -(ia * toPixels.tx + ic * toPixels.ty);
  const double ity = -(ib * toPixels.tx + id * toPixels.ty);
  // Local point -> picture pixel.
  const double kx = (part.right - part.left) / size.width, ky = (part.bottom - part.top) / size.height;
  const double ox = (part.right - part.left) / 2 + part.left - originX;
  const double oy = (part.bottom - part.top) / 2 + part.top - originY;
  t.m[0][0] = kx * ia, t.m[0][1] = kx * ic, t.m[0][2] = kx * itx + ox;
  t.m[1][0] = ky * ib, t.m[1][1] = ky * id, t.m[1][2] = ky * ity + oy;
  return representable(t);
}

}  // namespace

pixman_image_t* shrinkPicture(pixman_image_t* picture, const SourcePart& part, const ScaledPictureKey& key) {
  int x = 0, y = 0;
  pixman_image_t* from = partImage(picture, part, x, y);
  if (!from) return nullptr;
  pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, key.width, key.height, nullptr, 0);
  const bool wholePart = part.left == x && part.top == y && part.right == x + pixman_image_get_width(from) &&
                         part.bottom == y + pixman_image_get_height(from);
  if (copy && wholePart && shrinkByBlocks(viewOf(from), viewOf(copy))) {
    pixman_image_unref(from);
    return copy;
  }
  const Size size{static_cast<float>(key.width), static_cast<float>(key.height)};
  const Affine onto = Affine::translate(size.width / 2, size.height / 2);
  Transform t;
  if (copy && pictureTransform(onto, size, part, x, y, t)) {
    const pixman_transform_t fixed = fixedTransform(t);
    pixman_image_set_transform(from, &fixed);
    pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
    setFilter(from, t.m[0][0], t.m[1][1]);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, copy, 0, 0, 0, 0, 0, 0, key.width,
                             key.height);
  }
  pixman_image_unref(from);
  return copy;
}

}  // namespace tiltwick::engine
