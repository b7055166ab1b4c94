#pragma once
// The software compositor: every frame of the headless view and of a window without a graphics
// card is drawn by it, into 32-bit premultiplied pixels in memory, so a frame has one code path
// whoever shows it. Pictures, sheet parts, text lines, tint and additive blending go through one
// call; outlines, circles and turned boxes are rasterised once into cached masks.
//
// pixman does the copies, fills and masks, and makes the shrunk copies with its averaging filter,
// except halves, quarters and other powers of two: those are block means of our own, the same
// pixels in a twentieth of the time. Every copy is begun on another thread at its first sighting
// (a full-screen copy made on a scene's second frame took 20–30 ms and dropped that frame).
// Turned, flipped or off-grid pictures are mapped by our own canvas instead: pixman filters those
// in its generic path, about 12 ns a pixel against our canvas's 5–7 (a busy table frame took twice
// as long, and a hundred times as long with pixman's averaging filter per frame). A frame's
// unchanging start is restored from a static layer instead of drawn again.
#include <array>
#include <map>
#include <cstdint>

#include "engine/display/painter.h"
#include "engine/render/asset_library.h"
#include "engine/render/background_shrinks.h"
#include "engine/render/letterbox.h"
#include "engine/render/picture_placement.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/shape_masks.h"
#include "engine/render/shrunk_copy_cache.h"
#include "engine/render/static_layer.h"
#include "engine/render/text_cache.h"
#include "engine/render/visible_box.h"

namespace tiltwick::engine {

struct CompositorLimits {
  std::size_t textLines = 256;
  std::size_t shapes = 128;
  ShrunkCopyLimits shrunkCopies;
};

class Compositor final : public Painter {
 public:
  // `assets` must keep its pictures as pixels and outlive the compositor.
  explicit Compositor(AssetLibrary& assets, CompositorLimits limits = {});
  ~Compositor() override;
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Where the next draws land; the memory must stay until another target is set.
  // Pixels to draw into: 32 bits each, bytes b, g, r, a in memory (SDL's ARGB8888 and XRGB8888,
  // pixman's a8r8g8b8); the memory belongs to the caller.
  void setTarget(PixelView target);
  // Nothing outside `clip` is touched (the whole target once a target is set).
  void setClip(PixelRect clip);
  // Every pixel of `box` (inside the clip) becomes `color`, alpha and all.
  void fill(PixelRect box, Color color);
  // Between the two, the draws a frame starts with are kept as pixels while they stay as the
  // last frame's (see static_layer.h); draws outside a frame are simply made.
  void beginFrame();
  void endFrame();

  void drawImage(const std::string& file, const Affine& toPixels, Size size,
                 const ImageRegion* region, Color tint, float alpha, Blend blend) override;
  void fillRect(const Affine& toPixels, Size size, Color fill, float alpha) override;
  void strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                  float alpha) override;
  void fillRoundedRect(const Affine& toPixels, Size size, float radius, Color fill,
                       float alpha) override;
  void strokeRoundedRect(const Affine& toPixels, Size size, float radius, float width,
                         Color stroke, float alpha) override;
  void fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) override;
  void strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                    float alpha) override;
  Size drawText(const Affine& toPixels, const std::string& text, const TextStyle& style, Size box,
                float alpha) override;

  // Pictures drawn smaller than their pixels on whole pixels, shrunk once.
  const ShrunkCopyCache<pixman_image_t*>& shrunkCopies() const { return shrunk_; }
  // The copies begun at a picture's first sighting, for its second.
  const BackgroundShrinks& copiesBegun() const { return early_; }
  const ShapeMasks& shapeMasks() const { return shapes_; }
  const StaticLayer& staticLayer() const { return layer_; }

 private:
  // What a draw takes from its picture.
  struct Source {
    pixman_image_t* image = nullptr;
    bool opaque = false;
    const std::string* file = nullptr;  // names its shrunk copies; none for text
  };
  // `part` of the picture stretched over the local box `size` centred on the origin, placed by
  // `toPixels`, multiplied by `tint` (its alpha included).
  void drawPicture(const Source& source, const Affine& toPixels, Size size, SourcePart part,
                   Color tint, Blend blend);
  void paintPicture(const Source& source, const Affine& toPixels, Size size, SourcePart part,
                    Color tint, Blend blend);
  void paintFill(PixelRect area, Color color, bool over);
  void applyClip(PixelRect clip);
  // Tells the static layer of the draw at hand and does what it asks first; true when the layer
  // already holds the draw. Only `keepable` draws can be held.
  bool layered(const LayerDraw& draw, bool keepable);
  void act(StaticLayer::Step step);
  // A draw the layer held, made again.
  void paint(const LayerDraw& draw);
  // A picture neither turned nor flipped lands on whole pixels: copied unscaled from the picture
  // or its shrunk copy; false for any other placement.
  bool copyOnWholePixels(const Source& source, const Affine& toPixels, Size size, SourcePart part,
                         Color tint, Blend blend);
  // Turned, flipped or scaled off the pixel grid: our canvas maps it, from a copy halved until
  // it is shrunk by at most a half, so no picture pixel is skipped over.
  void mapTurned(const Source& source, const Affine& toPixels, Size size, SourcePart part,
                 Color tint, Blend blend);
  // The copy of `part` of the picture at key's size: made (or taken from the background) on its
  // second sighting, begun in the background on its first.
  pixman_image_t* shrunkCopy(const Source& source, const SourcePart& part, const ScaledPictureKey& key);
  // `image` from (sx, sy) onto `to`; given `runs` (of the image's pixels from `origin` on),
  // only where they show.
  void composite(pixman_image_t* image, int sx, int sy, PixelRect to, Color tint, Blend blend,
                 bool opaque, const VisibleRuns* runs = nullptr, SDL_Point origin = {});
  // The runs of a large see-through copy onto whole pixels, found once; nullptr for small ones.
  const VisibleRuns* runsOf(pixman_image_t* image, const ScaledPictureKey& key, SDL_Point origin);
  // The shape's coverage filled with one colour.
  void drawMask(const ShapeMask* mask, Color color, float alpha);
  pixman_image_t* alphaMask(std::uint8_t alpha);

  AssetLibrary& assets_;
  pixman_image_t* target_ = nullptr;
  PixelCanvas canvas_{PixelView{}};
  PixelView view_;
  StaticLayer layer_;
  bool unsettled_ = false;  // the draw at hand needed a shrunk copy not made yet
  PixelRect bounds_, clip_;
  TextCache text_;
  ShapeMasks shapes_;
  VisibleBoxes visible_;
  std::map<ScaledPictureKey, VisibleRuns> runs_;  // for pictures of at least runsFrom pixels
  ShrunkCopyCache<pixman_image_t*> shrunk_;
  std::array<pixman_image_t*, 256> alphaMasks_{};  // made on first use
  BackgroundShrinks early_;  // last, so it is gone (its threads done) before what they read
};

}  // namespace tiltwick::engine
