/*
 * Paints pictures, fills and text lines into one target, which a pixman image and a canvas both
 * wrap, so target and clip are set on both. Each draw is first offered to the layer and painted
 * here only when the layer does not take it. A picture landing on whole pixels, no larger than its
 * source, is composited by pixman from the picture or a shrunk copy; the rest is filtered by the
 * canvas. A target must be set before anything is painted.
 */
#include "engine/render/compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/render/picture_shrink.h"
#include "engine/render/pixman_colours.h"
#include "engine/render/text_layout.h"

namespace tiltwick::engine {
namespace {
// A missing picture shows as this, so it cannot pass unnoticed on screen.
constexpr Color missingPictureColor{255, 0, 255, 255};

// Leaves alpha out: a white tint at half alpha is still plain and needs just an alpha mask.
bool plain(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

bool empty(PixelRect r) { return r.width <= 0 || r.height <= 0; }

// A colour multiplier per channel: each picture channel times the tint's, all times its alpha.
pixman_image_t* tintMask(Color tint) {
  const pixman_color_t color = premultiplied(tint);
  pixman_image_t* mask = pixman_image_create_solid_fill(&color);
  // Without this pixman would use the mask's alpha alone and the tint's colours would have no
  // effect. With it, an opaque tint of 255, 128, 0 keeps red, halves green and drops blue.
  if (mask) pixman_image_set_component_alpha(mask, 1);
  return mask;
}

// Transform, filter and repeat stay on a pixman image between draws, so they are reset before a
// copy that must read pixels one to one.
void setUnscaled(pixman_image_t* image) {
  pixman_image_set_transform(image, nullptr);
  pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_image_set_repeat(image, PIXMAN_REPEAT_NONE);
}
}  // namespace

Compositor::Compositor(AssetLibrary& assets, CompositorLimits limits)
    : assets_(assets),
      text_(nullptr, limits.textLines, PictureStorage::pixels),
      shapes_(limits.shapes),
      shrunk_(limits.shrunkCopies, [](pixman_image_t* image) { pixman_image_unref(image); }) {}

Compositor::~Compositor() {
  // Masks are made on first use, so slots for alphas never drawn are null.
  for (pixman_image_t* mask : alphaMasks_)
    if (mask) pixman_image_unref(mask);
  if (target_) pixman_image_unref(target_);
}

// Wraps the target's pixels without copying them, so they must stay valid while anything is drawn.
// Bounds and clip are emptied first: after an empty target or a failed image, target_ is null and
// draws stop at their check of it. A new target starts with its whole area as the clip.
void Compositor::setTarget(PixelView target) {
  if (target_) pixman_image_unref(target_);
  target_ = nullptr;
  bounds_ = clip_ = {};
  if (target.empty()) return;
  target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, target.height,
                                     reinterpret_cast<std::uint32_t*>(target.pixels), target.pitch);
  if (target_) bounds_ = clip_ = {0, 0, target.width, target.height};
  canvas_ = PixelCanvas(target);
  view_ = target;
}

void Compositor::setClip(PixelRect clip) {
  if (!target_) return;
  // A clip is state, not pixels: set even when the layer holds it.
  layered({.kind = LayerDraw::Kind::clip, .box = clip}, true);
  applyClip(clip);
}

void Compositor::applyClip(PixelRect clip) {
  // Kept within the target, so that areas later cut to clip_ cannot reach past its edge: on a
  // target 800 wide, a clip at x 700 of width 200 becomes 100 wide.
  clip_ = intersect(clip, bounds_);
  pixman_region32_t region;
  pixman_region32_init_rect(&region, clip_.x, clip_.y, static_cast<unsigned>(clip_.width),
                            static_cast<unsigned>(clip_.height));
  pixman_image_set_clip_region32(target_, &region);
  // The image has its own copy of the region by now, so the local one can be freed.
  pixman_region32_fini(&region);
  canvas_.setClip(clip_);
}

void Compositor::fill(PixelRect box, Color color) {
  const PixelRect area = intersect(box, clip_);
  if (!target_ || empty(area)) return;
  // The layer is given the area already cut to the clip, not the box that was asked for.
  if (layered({.kind = LayerDraw::Kind::fill, .box = area, .color = color}, true)) return;
  // Not blended: a half-clear colour replaces what is there and leaves the target half clear.
  paintFill(area, color, false);
}

void Compositor::paintFill(PixelRect area, Color color, bool over) {
  const pixman_color_t c = premultiplied(color);
  // pixman's rectangles are 16 bits a side, so the area must lie within 32767 pixels of the
  // origin.
  const pixman_rectangle16_t rect{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                  static_cast<std::uint16_t>(area.width),
                                  static_cast<std::uint16_t>(area.height)};
  pixman_image_fill_rectangles(over ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, target_, &c, 1, &rect);
}

// Gives the mask for one alpha, made once and owned by the compositor, so callers must not unref
// it. The factor 257 widens 8 bits to 16 exactly: 255 becomes 65535. If pixman cannot make the
// mask, the slot stays null and the next call tries again.
pixman_image_t* Compositor::alphaMask(std::uint8_t alpha) {
  pixman_image_t*& mask = alphaMasks_[alpha];
  if (!mask) {
    const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    mask = pixman_image_create_solid_fill(&c);
  }
  return mask;
}

// Expects `to` already cut to the clip, with sx, sy the image pixel that lands on its top left
// corner. Runs are counted from `origin`, the corner of the drawn part within the image.
void Compositor::composite(pixman_image_t* image, int sx, int sy, PixelRect to, Color tint,
                           Blend blend, bool opaque, const VisibleRuns* runs, SDL_Point origin) {
  if (empty(to)) return;
  const auto draw = [&](pixman_op_t op, pixman_image_t* mask) {
    // A replacing draw must write clear pixels too, so it takes the whole rectangle even when runs
    // are given.
    if (!runs || op == PIXMAN_OP_SRC) {
      pixman_image_composite32(op, image, mask, target_, sx, sy, 0, 0, to.x, to.y, to.width,
                               to.height);
      return;
    }
    // Clear pixels leave the target as it is under every other way of drawing.
    forEachVisible(*runs, {sx - origin.x, sy - origin.y, to.width, to.height}, [&](PixelRect part) {
      // From the part's own coordinates to the image's, then to the target's: with origin.x 10, sx
      // 15 and to.x 100, a run at 8 is read from x 18 and drawn at 103.
      const int x = part.x + origin.x, y = part.y + origin.y;
      pixman_image_composite32(op, image, mask, target_, x, y, 0, 0, to.x + x - sx, to.y + y - sy,
                               part.width, part.height);
    });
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
    // This must come second, or the new colours would be darkened as well. Under a half-clear
    // picture pixel at full tint alpha, a target value of 200 first falls to about 100, then the
    // tinted colour is added.
    draw(PIXMAN_OP_ADD, tinted);
  }
  pixman_image_unref(tinted);
}

// Returns false, with nothing painted, when the box or the part is off whole pixels, the picture
// would be enlarged, or a shrunk copy is needed but not to be had. paintPicture then filters it
// through mapTurned instead.
bool Compositor::copyOnWholePixels(const Source& source, const Affine& toPixels, Size size,
                                   SourcePart part, Color tint, Blend blend) {
  PixelRect box;
  SDL_Rect pixels;
  if (!wholePixelBox(toPixels, size, box) || !wholePixelPart(part, pixels)) return false;
  if (box.width > pixels.w || box.height > pixels.h) return false;
  pixman_image_t* image = source.image;
  int sx = pixels.x, sy = pixels.y;
  if (box.width != pixels.w || box.height != pixels.h) {
    // Copies are kept under the file's name, which a text line does not have.
    if (!source.file) return false;
    const ScaledPictureKey key{*source.file, pixels, box.width, box.height};
    image = shrunkCopy(source, part, key);
    if (!image) return false;  // a first sighting: filtered into the same pixels instead
    sx = sy = 0;
  }
  setUnscaled(image);
  const PixelRect to = intersect(box, clip_);
  const SDL_Point origin{sx, sy};
  // An opaque picture has no clear pixels to skip, and text has no file to remember its runs by.
  const VisibleRuns* runs = source.opaque || !source.file
                                ? nullptr
                                : runsOf(image, {*source.file, pixels, box.width, box.height}, origin);
  // What the clip cut from the box is cut from the source too: a box at x -20 clipped to 0 starts
  // reading 20 pixels further in.
  composite(image, sx + to.x - box.x, sy + to.y - box.y, to, tint, blend, source.opaque, runs, origin);
  return true;
}

const VisibleRuns* Compositor::runsOf(pixman_image_t* image, const ScaledPictureKey& key, SDL_Point origin) {
  // Smaller pictures are mostly what they show, and a few pixman calls would cost more than they save.
  constexpr int runsFrom = 256 * 256;
  // 256 × 256 is searched for runs, 255 × 256 is not.
  if (key.width * key.height < runsFrom) return nullptr;
  const auto found = runs_.find(key);
  if (found != runs_.end()) return &found->second;
  const PixelView pixels = viewOf(image);
  // The part shares the image's pixels and pitch. Its runs are therefore counted from the part's
  // corner, and composite adds the origin back.
  const PixelView part{pixels.at(origin.x, origin.y), key.width, key.height, pixels.pitch};
  return &runs_.emplace(key, visibleRuns(part)).first->second;
}

// Gets the copy for `key` through the cache, which is handed two ways to proceed: `make` takes the
// copy begun in the background, waiting if it is unfinished, or else shrinks here; `begin` starts
// one on another thread. Null means there is no copy for this draw, and the caller must filter.
pixman_image_t* Compositor::shrunkCopy(const Source& source, const SourcePart& part,
                                       const ScaledPictureKey& key) {
  const auto make = [&] {
    pixman_image_t* early = early_.take(key);
    return early ? early : shrinkPicture(source.image, part, key);
  };
  const auto begin = [&] {
    // Pictures keep their pixels for the library's life, which outlasts the compositor.
    const PixelView picture = viewOf(source.image);
    // A part reaching outside the picture would make the thread read past its pixels, so nothing
    // is begun for it.
    if (!source.file || key.source.x < 0 || key.source.y < 0 || key.source.x + key.source.w > picture.width ||
        key.source.y + key.source.h > picture.height)
      return;
    early_.begin(key, {picture.at(key.source.x, key.source.y), key.source.w, key.source.h, picture.pitch});
  };
  pixman_image_t* copy = shrunk_.find(key, make, begin);
  // Tells drawPicture that this draw was filtered for want of a copy, so its pixels may differ
  // once there is one.
  if (!copy) unsettled_ = true;
  return copy;
}

void Compositor::drawPicture(const Source& source, const Affine& toPixels, Size size,
                             SourcePart part, Color tint, Blend blend) {
  if (!target_ || tint.a == 0 || part.right <= part.left || part.bottom <= part.top) return;
  const LayerDraw draw{.kind = LayerDraw::Kind::picture, .color = tint, .image = source.image,
                       .opaque = source.opaque, .file = source.file, .toPixels = toPixels, .size = size,
                       .part = part, .blend = blend};
  // Text lines come and go from their cache, so only pictures can be held.
  if (layered(draw, source.file != nullptr)) return;
  // Cleared before painting and read after, so the flag speaks for this draw alone.
  unsettled_ = false;
  paintPicture(source, toPixels, size, part, tint, blend);
  if (unsettled_) layer_.unsettled();
}

void Compositor::paintPicture(const Source& source, const Affine& toPixels, Size size, SourcePart part,
                              Color tint, Blend blend) {
  if (copyOnWholePixels(source, toPixels, size, part, tint, blend)) return;
  mapTurned(source, toPixels, size, part, tint, blend);
}

// Filters whatever copyOnWholePixels turned down: turned, flipped or enlarged pictures, and
// straight ones whose copy is not there yet.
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
  // Points at `visible` itself, so when the loop below moves on to a smaller copy, the last map
  // call skips that copy's margins.
  const PixelRect* const skipping = source.file ? &visible : nullptr;
  PixelRect box;
  if (wholePixelBox(toPixels, size, box)) {
    // Straight, but not copied (yet): filtered from the picture into the very pixels its copy
    // fills, so nothing shifts once the copy exists.
    const Affine onto = Affine::translate(box.x + box.width / 2.0f, box.y + box.height / 2.0f);
    // Sizes are centred on the transform's origin, hence the shift to the box's middle: a box at x
    // 10 of width 5 is centred on 12.5.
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
    // Halves until the draw is at least half the copy's size. A 1000 × 800 part at scale 0.2 goes
    // to 500 × 400 at 0.4, then 250 × 200 at 0.8, and stops. Odd sides round up, 5 to 3, and the
    // axis that shrinks least decides, so it does not lose detail to the other.
    while (scale < 0.5f && width > 1 && height > 1) {
      width = (width + 1) / 2;
      height = (height + 1) / 2;
      scale *= 2;
      const ScaledPictureKey key{*source.file, pixels, width, height};
      pixman_image_t* half = shrunkCopy(source, part, key);
      if (!half) break;  // not made yet: filtered from the smallest there is
      from = half;
      fromPart = {0, 0, static_cast<float>(width), static_cast<float>(height)};
      // The margins were found in the full picture, so the box is scaled to the copy now being
      // read.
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
  // The tint's own alpha is dropped; `alpha` alone sets how faint the picture is.
  tint.a = alphaByte(alpha);
  const Source source{picture->image, picture->opaque, &file};
  drawPicture(source, toPixels, size, pictureSourcePart(region, picture->width, picture->height),
              tint, blend);
}

Size Compositor::drawText(const Affine& toPixels, const std::string& text, const TextStyle& style,
                          Size box, float alpha) {
  const TextLayout layout(assets_, toPixels, text, style, box);
  // The layout comes first, so invisible text still reports the size of its block.
  if (alpha <= 0 || !layout.drawable()) return layout.block();
  const float pointsPerPixel = layout.pointsPerPixel();
  for (std::size_t i = 0; i < layout.lines().size(); ++i) {
    const TextLine& line =
        text_.line(layout.font(), style.font, layout.pixelSize(), layout.lines()[i], style.color);
    // Skipped without closing the gap: later lines are placed by their index, so a blank line
    // keeps its space.
    if (line.empty()) continue;
    const Point at = layout.lineOrigin(i, line.width);
    // Lines are measured in pixels but toPixels expects points: at 0.5 points a pixel, a line of
    // 200 × 40 pixels is 100 × 20 points.
    const Size size{line.width * pointsPerPixel, line.height * pointsPerPixel};
    const Source source{line.image, false, nullptr};
    const SourcePart whole{0, 0, static_cast<float>(line.width), static_cast<float>(line.height)};
    // lineOrigin gives the top left corner while drawing is centred, so half the size is added.
    // The line already carries the style's colour, so the tint is white and brings only the alpha.
    drawPicture(source, toPixels * Affine::translate(at.x + size.width / 2, at.y + size.height / 2),
                size, whole, Color{255, 255, 255, alphaByte(alpha)}, Blend::normal);
  }
  return layout.block();
}

}  // namespace tiltwick::engine
