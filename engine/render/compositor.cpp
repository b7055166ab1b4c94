#include "engine/render/compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/block_shrink.h"
#include "engine/render/rounded_box.h"
#include "engine/render/text_layout.h"

namespace tiltwick::engine {
namespace {
// A missing picture shows as this, so it cannot pass unnoticed on screen.
constexpr Color missingPictureColor{255, 0, 255, 255};
// Shrunk copies are made once, so they can afford the better filter: shrunk by more than this,
// each copy pixel averages the picture pixels under its whole footprint; down to it, linear
// filtering reads every picture pixel anyway.
constexpr double linearDownTo = 0.75;
// Wider footprints than this many picture pixels are averaged over this many: such a picture is
// a speck on screen.
constexpr double widestFootprint = 16;

std::uint8_t alphaByte(float alpha) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

bool plain(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

// pixman's colours are 16 bits a channel, premultiplied.
pixman_color_t premultiplied(Color c) {
  const auto channel = [&](std::uint8_t v) {
    return static_cast<std::uint16_t>((v * c.a + 127) / 255 * 257);
  };
  return {channel(c.r), channel(c.g), channel(c.b), static_cast<std::uint16_t>(c.a * 257)};
}

bool empty(PixelRect r) { return r.width <= 0 || r.height <= 0; }

// A colour multiplier per channel: each picture channel times the tint's, all times its alpha.
pixman_image_t* tintMask(Color tint) {
  const pixman_color_t color = premultiplied(tint);
  pixman_image_t* mask = pixman_image_create_solid_fill(&color);
  if (mask) pixman_image_set_component_alpha(mask, 1);
  return mask;
}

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

void setUnscaled(pixman_image_t* image) {
  pixman_image_set_transform(image, nullptr);
  pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_image_set_repeat(image, PIXMAN_REPEAT_NONE);
}

PixelView viewOf(pixman_image_t* image) {
  return {reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image)), pixman_image_get_width(image),
          pixman_image_get_height(image), pixman_image_get_stride(image)};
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

// The part of a picture filtered to key.width × key.height, as drawing it at that size would be.
pixman_image_t* shrink(pixman_image_t* picture, const SourcePart& part, const ScaledPictureKey& key) {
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
}  // namespace

Compositor::Compositor(AssetLibrary& assets, CompositorLimits limits)
    : assets_(assets),
      text_(nullptr, limits.textLines, PictureStorage::pixels),
      shapes_(limits.shapes),
      shrunk_(limits.shrunkCopies, [](pixman_image_t* image) { pixman_image_unref(image); }) {}

Compositor::~Compositor() {
  for (pixman_image_t* mask : alphaMasks_)
    if (mask) pixman_image_unref(mask);
  if (target_) pixman_image_unref(target_);
}

void Compositor::setTarget(PixelView target) {
  if (target_) pixman_image_unref(target_);
  target_ = nullptr;
  bounds_ = clip_ = {};
  if (target.empty()) return;
  target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, target.height,
                                     reinterpret_cast<std::uint32_t*>(target.pixels), target.pitch);
  if (target_) bounds_ = clip_ = {0, 0, target.width, target.height};
  canvas_ = PixelCanvas(target);
}

void Compositor::setClip(PixelRect clip) {
  if (!target_) return;
  clip_ = intersect(clip, bounds_);
  pixman_region32_t region;
  pixman_region32_init_rect(&region, clip_.x, clip_.y, static_cast<unsigned>(clip_.width),
                            static_cast<unsigned>(clip_.height));
  pixman_image_set_clip_region32(target_, &region);
  pixman_region32_fini(&region);
  canvas_.setClip(clip_);
}

void Compositor::fill(PixelRect box, Color color) {
  const PixelRect area = intersect(box, clip_);
  if (!target_ || empty(area)) return;
  const pixman_color_t c = premultiplied(color);
  const pixman_rectangle16_t rect{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                  static_cast<std::uint16_t>(area.width),
                                  static_cast<std::uint16_t>(area.height)};
  pixman_image_fill_rectangles(PIXMAN_OP_SRC, target_, &c, 1, &rect);
}

pixman_image_t* Compositor::alphaMask(std::uint8_t alpha) {
  pixman_image_t*& mask = alphaMasks_[alpha];
  if (!mask) {
    const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    mask = pixman_image_create_solid_fill(&c);
  }
  return mask;
}

void Compositor::composite(pixman_image_t* image, int sx, int sy, PixelRect to, Color tint,
                           Blend blend, bool opaque) {
  if (empty(to)) return;
  const auto draw = [&](pixman_op_t op, pixman_image_t* mask) {
    pixman_image_composite32(op, image, mask, target_, sx, sy, 0, 0, to.x, to.y, to.width,
                             to.height);
  };
  pixman_image_t* faint = tint.a == 255 ? nullptr : alphaMask(tint.a);
  if (plain(tint)) {
    // An opaque picture at full alpha covers what is beneath: no blending needed.
    if (blend == Blend::additive) draw(PIXMAN_OP_ADD, faint);
    else draw(opaque && !faint ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, faint);
    return;
  }
  pixman_image_t* tinted = tintMask(tint);
  if (!tinted) return;
  if (blend == Blend::additive) {
    draw(PIXMAN_OP_ADD, tinted);
  } else {
    // A tinted picture over the target, in two steps pixman has: what lies beneath is darkened by
    // the picture's alpha, then the tinted colours are added.
    draw(PIXMAN_OP_OUT_REVERSE, faint);
    draw(PIXMAN_OP_ADD, tinted);
  }
  pixman_image_unref(tinted);
}

bool Compositor::copyOnWholePixels(const Source& source, const Affine& toPixels, Size size,
                                   SourcePart part, Color tint, Blend blend) {
  PixelRect box;
  SDL_Rect pixels;
  if (!wholePixelBox(toPixels, size, box) || !wholePixelPart(part, pixels)) return false;
  if (box.width > pixels.w || box.height > pixels.h) return false;
  pixman_image_t* image = source.image;
  int sx = pixels.x, sy = pixels.y;
  if (box.width != pixels.w || box.height != pixels.h) {
    if (!source.file) return false;
    const ScaledPictureKey key{*source.file, pixels, box.width, box.height};
    image = shrunkCopy(source, part, key);
    if (!image) return false;  // a first sighting: filtered into the same pixels instead
    sx = sy = 0;
  }
  setUnscaled(image);
  const PixelRect to = intersect(box, clip_);

  composite(image, sx + to.x - box.x, sy + to.y - box.y, to, tint, blend, source.opaque);
  return true;
}

pixman_image_t* Compositor::shrunkCopy(const Source& source, const SourcePart& part,
                                       const ScaledPictureKey& key) {
  const auto make = [&] {
    pixman_image_t* early = early_.take(key);
    return early ? early : shrink(source.image, part, key);
  };
  const auto begin = [&] {
    // Pictures keep their pixels for the library's life, which outlasts the compositor.
    const PixelView picture = viewOf(source.image);
    if (!source.file || key.source.x < 0 || key.source.y < 0 || key.source.x + key.source.w > picture.width ||
        key.source.y + key.source.h > picture.height)
      return;
    early_.begin(key, {picture.at(key.source.x, key.source.y), key.source.w, key.source.h, picture.pitch});
  };
  return shrunk_.find(key, make, begin);
}

void Compositor::drawPicture(const Source& source, const Affine& toPixels, Size size,
                             SourcePart part, Color tint, Blend blend) {
  if (!target_ || tint.a == 0 || part.right <= part.left || part.bottom <= part.top) return;
  if (copyOnWholePixels(source, toPixels, size, part, tint, blend)) return;
  mapTurned(source, toPixels, size, part, tint, blend);
}

void Compositor::mapTurned(const Source& source, const Affine& toPixels, Size size,
                           SourcePart part, Color tint, Blend blend) {
  // The canvas works on bytes in memory, and these pixels are b, g, r, a.
  const Color swapped{tint.b, tint.g, tint.r, tint.a};
  PixelBlend mode = PixelBlend::blend;
  if (blend == Blend::additive) mode = PixelBlend::add;
  else if (source.opaque && tint.a == 255) mode = PixelBlend::replace;

  // Text lines come and go; pictures stay, so their clear margins are found once and skipped.
  const PixelRect pictureVisible = source.file ? visible_.of(source.image) : PixelRect{};
  PixelRect visible = pictureVisible;
  const PixelRect* const skipping = source.file ? &visible : nullptr;
  PixelRect box;
  if (wholePixelBox(toPixels, size, box)) {
    // Straight, but not copied (yet): filtered from the picture into the very pixels its copy
    // fills, so nothing shifts once the copy exists.
    const Affine onto = Affine::translate(box.x + box.width / 2.0f, box.y + box.height / 2.0f);
    const Size boxSize{static_cast<float>(box.width), static_cast<float>(box.height)};
    canvas_.map(viewOf(source.image), part, onto, boxSize, swapped, mode, skipping);
    return;
  }
  pixman_image_t* from = source.image;
  SourcePart fromPart = part;
  SDL_Rect pixels;
  if (source.file && wholePixelPart(part, pixels)) {
    // Target pixels per picture pixel along each of the picture's axes.
    float scale = std::max(std::hypot(toPixels.a, toPixels.b) * size.width / pixels.w,
                           std::hypot(toPixels.c, toPixels.d) * size.height / pixels.h);
    int width = pixels.w, height = pixels.h;
    while (scale < 0.5f && width > 1 && height > 1) {
      width = (width + 1) / 2;
      height = (height + 1) / 2;
      scale *= 2;
      const ScaledPictureKey key{*source.file, pixels, width, height};
      pixman_image_t* half = shrunkCopy(source, part, key);
      if (!half) break;  // not made yet: filtered from the smallest there is
      from = half;
      fromPart = {0, 0, static_cast<float>(width), static_cast<float>(height)};
      visible = shrunkBox(pictureVisible, pixels, width, height);
    }
  }
  canvas_.map(viewOf(from), fromPart, toPixels, size, swapped, mode, skipping);
}

void Compositor::drawImage(const std::string& file, const Affine& toPixels, Size size,
                           const ImageRegion* region, Color tint, float alpha, Blend blend) {
  if (alpha <= 0) return;
  const Picture* picture = assets_.picture(file);
  if (!picture || !picture->image) {
    fillRect(toPixels, size, missingPictureColor, alpha);
    return;
  }
  tint.a = alphaByte(alpha);
  const Source source{picture->image, picture->opaque, &file};
  drawPicture(source, toPixels, size, pictureSourcePart(region, picture->width, picture->height),
              tint, blend);
}

void Compositor::drawMask(const ShapeMask* mask, Color color, float alpha) {
  if (!mask || !target_) return;
  color.a = alphaByte(alpha);
  const pixman_color_t c = premultiplied(color);
  pixman_image_t* solid = pixman_image_create_solid_fill(&c);
  if (!solid) return;
  pixman_image_composite32(PIXMAN_OP_OVER, solid, mask->image, target_, 0, 0, 0, 0, mask->x,
                           mask->y, mask->width, mask->height);
  pixman_image_unref(solid);
}

void Compositor::fillRect(const Affine& toPixels, Size size, Color fill, float alpha) {
  if (alpha <= 0 || !target_) return;
  PixelRect box;
  if (!wholePixelBox(toPixels, size, box)) {
    drawMask(shapes_.find({ShapeKind::box, size.width, size.height, 0}, toPixels), fill, alpha);
    return;
  }
  fill.a = alphaByte(alpha);
  const PixelRect area = intersect(box, clip_);
  if (empty(area)) return;
  const pixman_color_t c = premultiplied(fill);
  const pixman_rectangle16_t rect{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                  static_cast<std::uint16_t>(area.width),
                                  static_cast<std::uint16_t>(area.height)};
  pixman_image_fill_rectangles(fill.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_, &c, 1, &rect);
}

void Compositor::strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                            float alpha) {
  if (alpha <= 0 || width <= 0) return;
  drawMask(shapes_.find({ShapeKind::boxOutline, size.width, size.height, width}, toPixels), stroke,
           alpha);
}

void Compositor::fillRoundedRect(const Affine& toPixels, Size size, float radius, Color fill,
                                 float alpha) {
  if (alpha <= 0 || size.width <= 0 || size.height <= 0) return;
  const float corner = heldCornerRadius(size, radius);
  if (corner <= 0) {
    fillRect(toPixels, size, fill, alpha);
    return;
  }
  drawMask(shapes_.find({ShapeKind::roundedBox, size.width, size.height, 0, corner}, toPixels), fill, alpha);
}

void Compositor::strokeRoundedRect(const Affine& toPixels, Size size, float radius, float width,
                                   Color stroke, float alpha) {
  if (alpha <= 0 || width <= 0) return;
  const float corner = heldCornerRadius(size, radius);
  const ShapeKind kind = corner > 0 ? ShapeKind::roundedBoxOutline : ShapeKind::boxOutline;
  drawMask(shapes_.find({kind, size.width, size.height, width, corner}, toPixels), stroke, alpha);
}

void Compositor::fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) {
  if (alpha <= 0 || radius <= 0) return;
  drawMask(shapes_.find({ShapeKind::disc, radius, radius, 0}, toPixels), fill, alpha);
}

void Compositor::strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                              float alpha) {
  if (alpha <= 0 || width <= 0 || radius <= 0) return;
  drawMask(shapes_.find({ShapeKind::ring, radius, radius, width}, toPixels), stroke, alpha);
}

Size Compositor::drawText(const Affine& toPixels, const std::string& text, const TextStyle& style,
                          Size box, float alpha) {
  const TextLayout layout(assets_, toPixels, text, style, box);
  if (alpha <= 0 || !layout.drawable()) return layout.block();
  const float pointsPerPixel = layout.pointsPerPixel();
  for (std::size_t i = 0; i < layout.lines().size(); ++i) {
    const TextLine& line =
        text_.line(layout.font(), style.font, layout.pixelSize(), layout.lines()[i], style.color);
    if (line.empty()) continue;
    const Point at = layout.lineOrigin(i, line.width);
    const Size size{line.width * pointsPerPixel, line.height * pointsPerPixel};
    const Source source{line.image, false, nullptr};
    const SourcePart whole{0, 0, static_cast<float>(line.width), static_cast<float>(line.height)};
    drawPicture(source, toPixels * Affine::translate(at.x + size.width / 2, at.y + size.height / 2),
                size, whole, Color{255, 255, 255, alphaByte(alpha)}, Blend::normal);
  }
  return layout.block();
}

}  // namespace tiltwick::engine
