/*
 * Owns a Cairo image surface and its context, and converts between points and pixels. Drawing
 * through the context is scaled to points, while copying one canvas onto another works in pixels,
 * so both copying methods set their own transform and restore the target's state afterwards.
 */
#include "tools/forge/canvas.h"

#include "tools/forge/png_file.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tiltwick::forge {

Canvas::Canvas(double widthPt, double heightPt, double pixelsPerPoint)
    : widthPt_(widthPt), heightPt_(heightPt), scale_(pixelsPerPoint) {
  // Sizes round to the nearest pixel, halves away from zero: 50.5 points at 3 pixels per point
  // make 152 pixels.
  const int w = static_cast<int>(std::lround(widthPt * pixelsPerPoint));
  const int h = static_cast<int>(std::lround(heightPt * pixelsPerPoint));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                             " picture");
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, pixelsPerPoint, pixelsPerPoint);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

int Canvas::pixelWidth() const { return cairo_image_surface_get_width(surface_); }
int Canvas::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

void Canvas::composite(const Canvas& layer, double alpha, cairo_operator_t op) {
  cairo_surface_flush(layer.surface_);
  cairo_save(cr_);
  // Drops the points scale, which would otherwise enlarge the layer a second time. A clip set on
  // this context still applies.
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, op);
  cairo_set_source_surface(cr_, layer.surface_, 0, 0);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Canvas::drawInto(cairo_t* target, double x, double y, double w, double h, double alpha) const {
  cairo_surface_flush(surface_);
  cairo_save(target);
  cairo_translate(target, x, y);
  // A surface used as a source is measured in pixels, so the scale divides by pixel size: 300
  // pixels drawn 100 wide give 1/3. Unequal ratios stretch the picture.
  cairo_scale(target, w / pixelWidth(), h / pixelHeight());
  cairo_set_source_surface(target, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(target, alpha);
  cairo_restore(target);
}

void Canvas::writePng(const std::filesystem::path& file) const { writeFastPng(surface_, file); }

}  // namespace tiltwick::forge
