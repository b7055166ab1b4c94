/*
 * Writes a cairo picture as an RGBA PNG with 8 bits a channel. writeFastPng checks the format, has
 * straightRow turn each row into plain colour bytes in a separate buffer, then passes the rows to
 * writeRows, which runs libpng. Failures there come back as false, and writeFastPng turns them
 * into exceptions that name the file and folder.
 */
#include "tools/forge/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tiltwick::forge {

namespace {

// Cairo keeps native-endian ARGB with colours premultiplied; a PNG wants bytes r, g, b, a.
void straightRow(const std::uint8_t* from, int width, std::uint8_t* to) {
  for (int x = 0; x < width; ++x, to += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, from + 4 * x, 4);
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      to[0] = to[1] = to[2] = to[3] = 0;
      continue;
    }
    // Undoes the premultiplying, rounded to nearest: alpha 128 with a stored 64 gives (64 * 255 +
    // 64) / 128 = 128. Alpha 0 is handled above because it would divide by zero.
    const auto channel = [&](int shift) {
      return static_cast<std::uint8_t>((((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    to[0] = channel(16);
    to[1] = channel(8);
    to[2] = channel(0);
    to[3] = static_cast<std::uint8_t>(alpha);
  }
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by jumping back here; nothing with a destructor lives in this frame.
bool writeRows(std::FILE* out, int width, int height, std::uint8_t* const* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // An error inside libpng returns here a second time with a non-zero value. The jump skips
  // destructors, so the buffers and the file's owner stay in the caller.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void writeFastPng(cairo_surface_t* surface, const std::filesystem::path& file) {
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error("cannot write \"" + file.filename().string() + "\" into folder \"" +
                             file.parent_path().string() + "\": " + why);
  };
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) fail("not a 32-bit picture");
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);

  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(height));
  // A cairo row may be padded, so the source steps by stride while the output rows are packed at
  // width * 4 bytes.
  for (int y = 0; y < height; ++y) {
    rows[y] = pixels.data() + static_cast<std::size_t>(y) * width * 4;
    straightRow(data + static_cast<std::size_t>(y) * stride, width, rows[y]);
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) fail("cannot open it");
  if (!writeRows(out.get(), width, height, rows.data())) fail("libpng failed");
  // Closing flushes the last buffered bytes and can fail, so it is checked here; release comes
  // first so that the owner does not close the file again.
  if (std::fclose(out.release()) != 0) fail("cannot finish it");
}

}  // namespace tiltwick::forge
