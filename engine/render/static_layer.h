#pragma once
// The frame's unchanging beginning kept as pixels: the draws a frame starts with (its clear, the
// bleed, walls, flippers at rest, whatever comes before the first thing that moves) are compared
// with the last frame's, and while they stay the same the target is restored from a copy taken
// after them instead of drawing them again. The copy is taken where the two frames part, once,
// and taken again only when that changes. Only a frame that begins by filling the whole target
// with an opaque colour is kept, so nothing of an older frame shows through.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/painter.h"
#include "engine/render/letterbox.h"
#include "engine/render/picture_placement.h"
#include "engine/render/pixel_canvas.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

// One draw as the compositor makes it, with all it needs to be made again.
struct LayerDraw {
  enum class Kind { clip, fill, picture } kind = Kind::clip;
  PixelRect box{};      // a clip's or fill's pixels
  Color color{};        // a fill's colour, a picture's tint (its alpha included)
  bool over = false;    // a fill blended over what is beneath, not replacing it
  pixman_image_t* image = nullptr;
  bool opaque = false;
  const std::string* file = nullptr;
  Affine toPixels{};
  Size size{};
  SourcePart part{};
  Blend blend = Blend::normal;
  bool settled = true;  // drawn as it will be next time (no shrunk copy still to come)
};

bool sameDraw(const LayerDraw& a, const LayerDraw& b);

class StaticLayer {
 public:
  // What the compositor does before the draw at hand.
  enum class Step {
    skip,           // the layer holds it: nothing to draw
    draw,           // draw it
    restoreFirst,   // put the layer back, then draw it: the first draw past the layer
    keepFirst,      // take the layer here (what is drawn so far), then draw it
    replayFirst,    // draw `replay()` again, take the layer, then draw it: the layer has changed
  };

  // A frame into `target` starts; draws outside a frame are drawn and not kept.
  void beginFrame(const PixelView& target);
  // The frame's next draw, which can be kept only when `keepable`.
  Step next(const LayerDraw& draw, bool keepable);
  // The draw just made needed a copy not made yet, so the next frame draws it otherwise.
  void unsettled();
  // The end of the frame: what to do before the frame is shown (skip or draw: nothing to do).
  Step endFrame();

  // The draws skipped so far in this frame, to be drawn after all (replayFirst).
  const std::vector<LayerDraw>& replay() const { return skipped_; }
  // Copies the target into the layer, or the layer onto the target.
  void keep();
  void restore() const;
  // Forgets everything kept (the target changed).
  void reset();

  // How many draws the layer holds now.
  std::size_t held() const { return held_; }

 private:
  enum class Phase { outside, skipping, comparing, done };

  // Whether the first `count` draws of this frame may be kept: the first that is not a clip
  // fills the whole target with an opaque colour.
  bool startsOpaque(std::size_t count) const;

  PixelView target_;
  Phase phase_ = Phase::outside;
  std::vector<LayerDraw> last_, frame_;
  std::vector<LayerDraw> skipped_;
  std::vector<std::uint8_t> pixels_;
  std::size_t held_ = 0;
  bool unsettledSeen_ = false;
};

}  // namespace tiltwick::engine
