// The compositor's boxes, outlines and circles: a box on whole pixels is a fill; anything else is
// its shape's cached coverage mask filled with the colour.
#include <pixman.h>

#include "engine/render/compositor.h"
#include "engine/render/pixman_colours.h"
#include "engine/render/rounded_box.h"

namespace tiltwick::engine {

// Uses the mask as coverage over a solid colour: pixman scales the colour by each mask pixel, then
// lays it over the target, so soft edges blend with what is already there. Callers pass the result
// of `shapes_.find` straight in, so a null mask simply draws nothing.
void Compositor::drawMask(const ShapeMask* mask, Color color, float alpha) {
  if (!mask || !target_) return;
  // Masks are dropped and made again as their cache fills: never held by the static layer.
  layered({.kind = LayerDraw::Kind::picture, .image = mask->image}, false);
  // The colour's own alpha is replaced, not multiplied: opacity comes from `alpha` alone. This
  // must precede `premultiplied`, which scales the channels by it.
  color.a = alphaByte(alpha);
  const pixman_color_t c = premultiplied(color);
  pixman_image_t* solid = pixman_image_create_solid_fill(&c);
  if (!solid) return;
  // Solid and mask are both read from their own (0, 0), and only the destination carries the
  // mask's place in target pixels.
  pixman_image_composite32(PIXMAN_OP_OVER, solid, mask->image, target_, 0, 0, 0, 0, mask->x,
                           mask->y, mask->width, mask->height);
  // Only the solid made here is released; the mask stays with the shape cache.
  pixman_image_unref(solid);
}

void Compositor::fillRect(const Affine& toPixels, Size size, Color fill, float alpha) {
  if (alpha <= 0 || !target_) return;
  PixelRect box;
  // Edges that miss the pixel grid need partial coverage, which a plain fill cannot give, so such
  // a box goes through a mask.
  if (!wholePixelBox(toPixels, size, box)) {
    drawMask(shapes_.find({ShapeKind::box, size.width, size.height, 0}, toPixels), fill, alpha);
    return;
  }
  fill.a = alphaByte(alpha);
  // Clipped before the static layer hears of it, so the layer records just the pixels touched: a
  // box over x 10 to 30 under a clip ending at 20 is told as 10 to 20. A box wholly outside is not
  // told at all.
  const PixelRect area = intersect(box, clip_);
  if (area.width <= 0 || area.height <= 0) return;
  // At alpha 255 the fill can replace the pixels outright; anything less has to blend with them.
  const bool over = fill.a != 255;
  if (layered({.kind = LayerDraw::Kind::fill, .box = area, .color = fill, .over = over}, true)) return;
  paintFill(area, fill, over);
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
  // Without a corner to round this is a plain box, and fillRect can fill it without a mask when it
  // sits on whole pixels.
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
  // A circle has no width and height, so its radius takes both size places of the key; the last
  // value is the stroke width, 0 for a filled shape.
  drawMask(shapes_.find({ShapeKind::disc, radius, radius, 0}, toPixels), fill, alpha);
}

void Compositor::strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                              float alpha) {
  if (alpha <= 0 || width <= 0 || radius <= 0) return;
  drawMask(shapes_.find({ShapeKind::ring, radius, radius, width}, toPixels), stroke, alpha);
}

}  // namespace tiltwick::engine
