/*
 * Turns collision fixtures into Cairo paths and fills them as one piece. addShapePath does the
 * geometry for both measuring and filling, so the two agree. paintSolid adds the bevel and shadow
 * on a layer of its own.
 */
#include "tools/forge/shape_art.h"

#include <numbers>
#include <vector>

#include "tools/forge/paths.h"

namespace tiltwick::forge {

void addShapePath(cairo_t* cr, const Fixtures& shape, Placement at) {
  // Cairo keeps a path in device space, so it stays put when the turn is undone.
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, at.turnDeg * std::numbers::pi / 180);
  for (const auto& record : shape) {
    if (record.isSensor) continue;
    if (record.radius) {
      // A circle with two or more numbers in `shape` takes the first two as its centre; otherwise
      // it sits on the origin.
      const bool offset = record.shape.size() >= 2;
      circlePath(cr, offset ? record.shape[0] : 0.0, offset ? record.shape[1] : 0.0, *record.radius);
      continue;
    }
    const std::vector<float>& v = record.shape;
    const size_t n = v.size() / 2;
    if (n < 3) continue;
    // Every polygon goes in one winding direction, so the union fill has no holes.
    double area = 0;
    // The shoelace sum gives twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 2
    // and keeps its order; listed backwards it gives -2 and is walked from the end.
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      area += v[2 * i] * v[2 * j + 1] - v[2 * j] * v[2 * i + 1];
    }
    cairo_new_sub_path(cr);
    for (size_t k = 0; k < n; ++k) {
      const size_t i = area >= 0 ? k : n - 1 - k;
      cairo_line_to(cr, v[2 * i], v[2 * i + 1]);
    }
    cairo_close_path(cr);
  }
  cairo_restore(cr);
}

Box shapeBounds(const Fixtures& shape, Placement at) {
  // The path needs a context but no pixels: path extents ignore the surface's size. With no solid
  // outline the box is all zeros.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  addShapePath(cr, shape, at);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return {x0, y0, x1 - x0, y1 - y0};
}

void fillShape(Canvas& canvas, const Fixtures& shape, Placement at, Rgba top, Rgba bottom) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  addShapePath(cr, shape, at);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setVerticalGradient(cr, y0, y1, top, bottom);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintSolid(Canvas& canvas, const Fixtures& shape, Placement at, const Material& material) {
  // applyBevel takes its shape from all the canvas holds, so the part needs an empty layer.
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  fillShape(layer, shape, at, material.top, material.bottom);
  applyBevel(layer, material.bevel);
  // The shadow comes after the bevel; otherwise its alpha would count as part of the raised shape.
  if (material.shadow.a > 0)
    shadowBelow(layer, alphaOf(layer), material.shadowDx, material.shadowDy, material.shadowBlur,
                material.shadow);
  canvas.composite(layer);
}

}  // namespace tiltwick::forge
