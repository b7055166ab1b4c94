/*
 * Loads a PNG into a Cairo surface once and then paints it as often as asked, at whatever size,
 * turn and opacity the caller gives. The object owns the surface from a successful load until its
 * destructor.
 */
#include "tools/forge/png_picture.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace tiltwick::forge {

PngPicture::PngPicture(const std::filesystem::path& dir, std::string_view file) {
  const std::filesystem::path path = dir / std::filesystem::path(std::string(file));
  surface_ = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the surface's status, not a null pointer. The surface is
  // released by hand here because the destructor doesn't run when a constructor throws.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot read picture \"" + std::string(file) + "\" in folder \"" + dir.string() + "\"");
  }
}

PngPicture::~PngPicture() { cairo_surface_destroy(surface_); }

int PngPicture::pixelWidth() const { return cairo_image_surface_get_width(surface_); }
int PngPicture::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

void PngPicture::draw(cairo_t* cr, double cx, double cy, double w, double h, double turnDeg,
                      double alpha) const {
  cairo_save(cr);
  // Cairo applies these transforms to the picture last to first: it is scaled to w x h, centred on
  // the origin, turned, then moved to (cx, cy). Another order would turn it about a corner or skew
  // it.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turnDeg * std::numbers::pi / 180);
  cairo_translate(cr, -w / 2, -h / 2);
  cairo_scale(cr, w / pixelWidth(), h / pixelHeight());
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace tiltwick::forge
