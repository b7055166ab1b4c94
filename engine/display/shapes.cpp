/*
 * Draws the shapes by handing their geometry, colours and the local-to-content transform to the
 * painter, with the colour's own opacity folded into the alpha where the shape has one. Sizes come
 * from stored fields, except that text without a box depends on what the painter measured at its
 * last draw. Sprites look up their frame first and do nothing when the number is off the sheet.
 */
#include "engine/display/shapes.h"

namespace tiltwick::engine {

// The fill goes first so that the inner half of the stroke lies over it. An alpha of 0.5 with a
// colour whose a is 51 reaches the painter as 0.1.
void Rect::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  if (fill.a > 0) painter.fillRect(toContent, size_, fill, alpha * fill.a / 255.0f);
  if (strokeWidth > 0 && stroke.a > 0)
    painter.strokeRect(toContent, size_, strokeWidth, stroke, alpha * stroke.a / 255.0f);
}

void RoundedRect::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  // Rect keeps size_ private, so the size is read through contentSize().
  const Size size = contentSize();
  if (fill.a > 0) painter.fillRoundedRect(toContent, size, cornerRadius_, fill, alpha * fill.a / 255.0f);
  if (strokeWidth > 0 && stroke.a > 0)
    painter.strokeRoundedRect(toContent, size, cornerRadius_, strokeWidth, stroke, alpha * stroke.a / 255.0f);
}

// The test runs in local space, so it follows the circle's transform. Squared lengths avoid a
// root, and the edge counts: with radius 5, (3, 4) gives 25 <= 25, a hit.
bool Circle::hitTest(Point content) const {
  const Point p = contentToLocal(content);
  return p.x * p.x + p.y * p.y <= radius_ * radius_;
}

void Circle::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  if (fill.a > 0) painter.fillCircle(toContent, radius_, fill, alpha * fill.a / 255.0f);
  if (strokeWidth > 0 && stroke.a > 0)
    painter.strokeCircle(toContent, radius_, strokeWidth, stroke, alpha * stroke.a / 255.0f);
}

void Image::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  painter.drawImage(file_, toContent, size_, nullptr, tint, alpha * tint.a / 255.0f, blend);
}

void Text::setWrapWidth(float width) {
  // Written so that NaN, too, becomes 1.
  style_.wrapWidth = width >= 1 ? width : 1;
}

// One positive side is enough to count as a box. Without a box, the height is zero until the first
// draw has filled measured_.
Size Text::contentSize() const {
  if (box_.width > 0 || box_.height > 0) return box_;
  if (style_.wrapWidth > 0) return {style_.wrapWidth, measured_.height};
  return measured_;
}

void Text::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  measured_ = painter.drawText(toContent, text_, style_, box_, alpha * style_.color.a / 255.0f);
}

Sprite::Sprite(const ImageSheet& sheet, int frameNumber) : sheet_(sheet), frameNumber_(frameNumber) {}

// The pointer leads into the sprite's own copy of the sheet, so it must not outlive the sprite.
const SheetFrame* Sprite::frame() const {
  if (frameNumber_ < 1 || frameNumber_ > static_cast<int>(sheet_.frames.size())) return nullptr;
  return &sheet_.frames[static_cast<std::size_t>(frameNumber_ - 1)];
}

Size Sprite::contentSize() const {
  const SheetFrame* f = frame();
  if (!f) return {};
  return {static_cast<float>(f->sourceWidth), static_cast<float>(f->sourceHeight)};
}

void Sprite::addPictureFiles(std::vector<std::string>& files) const {
  if (frame()) files.push_back(sheet_.file);
}

void Sprite::drawSelf(Painter& painter, const Affine& toContent, float alpha) const {
  const SheetFrame* f = frame();
  if (!f) return;
  // The trimmed pixels sit at (sourceX, sourceY) inside the untrimmed box centred on the origin.
  const float cx = f->sourceX + f->width / 2.0f - f->sourceWidth / 2.0f;
  // With sourceY 10, height 40 and sourceHeight 100 this gives 10 + 20 - 50 = -20, which is 20
  // above the centre.
  const float cy = f->sourceY + f->height / 2.0f - f->sourceHeight / 2.0f;
  const ImageRegion region{static_cast<float>(f->x),     static_cast<float>(f->y),
                           static_cast<float>(f->width), static_cast<float>(f->height),
                           static_cast<float>(sheet_.sheetWidth),
                           static_cast<float>(sheet_.sheetHeight)};
  // The shift is applied before toContent, so it turns and scales with the sprite.
  painter.drawImage(sheet_.file, toContent * Affine::translate(cx, cy),
                    {static_cast<float>(f->width), static_cast<float>(f->height)}, &region,
                    Color{}, alpha, Blend::normal);
}

}  // namespace tiltwick::engine
