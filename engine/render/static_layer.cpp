/*
 * Compares each frame's draws with the last frame's and keeps the pixels of the unchanged run at
 * the start, so those draws can be skipped. A frame goes through `beginFrame`, one `next` per
 * draw, and `endFrame`; each returned step says whether to draw or skip, and whether pixels must
 * first be kept, restored or replayed. `held_` counts the draws in the layer, and `phase_` tells
 * whether the frame is still inside it, comparing beyond it, or past the first difference.
 */
#include "engine/render/static_layer.h"

#include <cstring>

namespace tiltwick::engine {

namespace {

bool sameBox(const PixelRect& a, const PixelRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool samePlace(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

// Compares just the fields that matter for the kind. Floats must be equal exactly, so the
// slightest movement counts as a change.
bool sameDraw(const LayerDraw& a, const LayerDraw& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case LayerDraw::Kind::clip: return sameBox(a.box, b.box);
    case LayerDraw::Kind::fill: return sameBox(a.box, b.box) && sameColor(a.color, b.color) && a.over == b.over;
    case LayerDraw::Kind::picture:
      return a.image == b.image && a.opaque == b.opaque && a.file == b.file && samePlace(a.toPixels, b.toPixels) &&
             a.size.width == b.size.width && a.size.height == b.size.height && a.part.left == b.part.left &&
             a.part.top == b.part.top && a.part.right == b.part.right && a.part.bottom == b.part.bottom &&
             sameColor(a.color, b.color) && a.blend == b.blend;
  }
  return false;
}

void StaticLayer::beginFrame(const PixelView& target) {
  // Kept pixels fit one buffer layout only, so another target drops the layer and the history.
  if (target.pixels != target_.pixels || target.width != target_.width || target.height != target_.height ||
      target.pitch != target_.pitch) {
    reset();
    target_ = target;
  }
  frame_.clear();
  unsettledSeen_ = false;
  phase_ = held_ > 0 ? Phase::skipping : Phase::comparing;
}

StaticLayer::Step StaticLayer::next(const LayerDraw& draw, bool keepable) {
  if (phase_ == Phase::outside) return Step::draw;
  const std::size_t i = frame_.size();
  frame_.push_back(draw);
  // A draw marked this way cannot match in the next frame either, since matching also asks that
  // the earlier one was settled.
  if (!keepable) frame_.back().settled = false;
  const bool matches = keepable && i < last_.size() && last_[i].settled && sameDraw(draw, last_[i]);
  if (phase_ == Phase::skipping) {
    if (i < held_) {
      if (matches) return Step::skip;
      // Something the layer holds has changed: the draws before it are made again, and the
      // layer now ends where this frame parted from the last.
      skipped_.assign(frame_.begin(), frame_.end() - 1);
      phase_ = Phase::done;
      held_ = startsOpaque(i) ? i : 0;
      return Step::replayFirst;
    }
    phase_ = matches ? Phase::comparing : Phase::done;
    // The first draw past the layer needs the layer's pixels beneath it. If it matches too,
    // comparing goes on and the layer may grow.
    return Step::restoreFirst;
  }
  if (phase_ == Phase::comparing) {
    if (matches) return Step::draw;
    phase_ = Phase::done;
    // Draws 0 to i - 1 are on the target and draw i is not yet, so this is the moment to save. If
    // draw 7 is the first to differ, the layer becomes draws 0 to 6.
    if (i > held_ && !unsettledSeen_ && startsOpaque(i)) {
      held_ = i;
      return Step::keepFirst;
    }
  }
  return Step::draw;
}

// Applies to the draw most recently passed to `next`. While comparing, it also stops the layer
// from growing this frame.
void StaticLayer::unsettled() {
  if (phase_ == Phase::outside || frame_.empty()) return;
  frame_.back().settled = false;
  if (phase_ == Phase::comparing) unsettledSeen_ = true;
}

StaticLayer::Step StaticLayer::endFrame() {
  Step step = Step::draw;
  const std::size_t count = frame_.size();
  if (phase_ == Phase::skipping) {
    // Every draw so far was in the layer.
    if (count == held_) {
      step = Step::restoreFirst;
    } else {
      // The frame ended inside the layer, so the kept pixels show draws it no longer has.
      skipped_ = frame_;
      held_ = startsOpaque(count) ? count : 0;
      step = Step::replayFirst;
    }
  } else if (phase_ == Phase::comparing && count > held_ && !unsettledSeen_ && startsOpaque(count) &&
             count == last_.size()) {
    // The whole frame was as the last one: next time it is one copy.
    held_ = count;
    step = Step::keepFirst;
  }
  last_.swap(frame_);
  phase_ = Phase::outside;
  return step;
}

// Leading clips are passed over and the first other draw decides. It must cover the whole target
// opaquely, because the layer replaces every pixel and must not depend on what lay beneath.
bool StaticLayer::startsOpaque(std::size_t count) const {
  for (std::size_t i = 0; i < count && i < frame_.size(); ++i) {
    const LayerDraw& d = frame_[i];
    if (d.kind == LayerDraw::Kind::clip) continue;
    return d.kind == LayerDraw::Kind::fill && !d.over && d.color.a == 255 && d.box.x <= 0 && d.box.y <= 0 &&
           d.box.x + d.box.width >= target_.width && d.box.y + d.box.height >= target_.height;
  }
  return false;
}

void StaticLayer::keep() {
  // Rows are stored packed at four bytes a pixel, so 100 pixels take 400 bytes whatever the
  // target's pitch.
  const std::size_t row = static_cast<std::size_t>(target_.width) * 4;
  pixels_.resize(row * static_cast<std::size_t>(target_.height));
  for (int y = 0; y < target_.height; ++y) std::memcpy(&pixels_[row * y], target_.at(0, y), row);
}

void StaticLayer::restore() const {
  const std::size_t row = static_cast<std::size_t>(target_.width) * 4;
  // After a reset there may be no pixels to copy, and the target is left as it is.
  if (pixels_.size() < row * static_cast<std::size_t>(target_.height)) return;
  for (int y = 0; y < target_.height; ++y) std::memcpy(target_.at(0, y), &pixels_[row * y], row);
}

void StaticLayer::reset() {
  last_.clear();
  frame_.clear();
  held_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

}  // namespace tiltwick::engine
