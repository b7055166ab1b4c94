#pragma once
// A PNG read back from the asset folder, for the contact sheet and the previews.
#include <filesystem>
#include <string_view>

#include <cairo.h>

namespace tiltwick::forge {

class PngPicture {
 public:
  // Throws std::runtime_error naming the file and its folder when it cannot be read.
  PngPicture(const std::filesystem::path& dir, std::string_view file);
  ~PngPicture();
  PngPicture(const PngPicture&) = delete;
  PngPicture& operator=(const PngPicture&) = delete;

  int pixelWidth() const;
  int pixelHeight() const;
  // Draws the picture into the box w x h centred on (cx, cy), turned by `turnDeg` clockwise.
  void draw(cairo_t* cr, double cx, double cy, double w, double h, double turnDeg = 0,
            double alpha = 1) const;

 private:
  cairo_surface_t* surface_ = nullptr;
};

}  // namespace tiltwick::forge
