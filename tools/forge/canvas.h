#pragma once
// One picture being drawn: a Cairo image surface sized in pixels, drawn on in points.
#include <filesystem>

#include <cairo.h>

namespace tiltwick::forge {

class Canvas {
 public:
  Canvas(double widthPt, double heightPt, double pixelsPerPoint);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The drawing context; its user space is in points with the origin top left.
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  double widthPt() const { return widthPt_; }
  double heightPt() const { return heightPt_; }
  double pixelsPerPoint() const { return scale_; }
  int pixelWidth() const;
  int pixelHeight() const;

  // Paints another canvas of the same pixel size over this one, pixel for pixel.
  void composite(const Canvas& layer, double alpha = 1.0, cairo_operator_t op = CAIRO_OPERATOR_OVER);

  // Draws this picture scaled into a box of another context, in that context's points.
  void drawInto(cairo_t* target, double x, double y, double w, double h, double alpha = 1.0) const;

  // Writes the picture as PNG; throws std::runtime_error naming the file on failure.
  void writePng(const std::filesystem::path& file) const;

 private:
  double widthPt_, heightPt_, scale_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace tiltwick::forge
