#include "engine/render/png_reader.h"

#include <SDL.h>
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace tiltwick::engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are left to SDL_image, which has its own limits.
constexpr std::uint32_t kLargestSide = 1 << 14;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
struct SdlFree {
  void operator()(void* p) const { SDL_free(p); }
};

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::optional<std::vector<std::uint8_t>> wholeFile(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(file, unknown);
  if (!in || unknown) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return std::nullopt;
  return bytes;
}

// What the rows are made of, and their compressed data joined from every IDAT chunk.
struct PngLayout {
  std::uint32_t width = 0, height = 0;
  std::size_t channels = 0;  // 3: r, g, b; 4: r, g, b, a
  std::vector<std::uint8_t> compressed;
};

// Chunks that change no pixel as SDL_image reads them; any other (a palette, a transparent
// colour, colour profiles) sends the file to SDL_image.
bool changesNoPixel(std::string_view type) {
  return type == "tEXt" || type == "zTXt" || type == "iTXt" || type == "tIME" || type == "pHYs";
}

// The chunks' CRCs are not checked: the compressed data carries a checksum of its own.
std::optional<PngLayout> layoutOf(const std::vector<std::uint8_t>& file) {
  if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    return std::nullopt;
  PngLayout layout;
  bool header = false;
  for (std::size_t at = kSignature.size(); file.size() - at >= 12;) {
    const std::uint32_t length = bigEndian(&file[at]);
    const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::uint8_t* data = &file[at + 8];
    if (length > file.size() - at - 12) return std::nullopt;
    at += 12 + std::size_t{length};
    if (!header) {
      // IHDR: width, height, bit depth, colour type, compression, filter method, interlace.
      if (type != "IHDR" || length != 13) return std::nullopt;
      layout.width = bigEndian(data);
      layout.height = bigEndian(data + 4);
      const bool plain = data[8] == 8 && data[10] == 0 && data[11] == 0 && data[12] == 0;
      layout.channels = data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
      if (!plain || layout.channels == 0 || layout.width == 0 || layout.height == 0 ||
          layout.width > kLargestSide || layout.height > kLargestSide)
        return std::nullopt;
      header = true;
    } else if (type == "IDAT") {
      layout.compressed.insert(layout.compressed.end(), data, data + length);
    } else if (type == "IEND") {
      return layout;
    } else if (!changesNoPixel(type)) {
      return std::nullopt;
    }
  }
  return std::nullopt;  // no IEND: cut short
}

int paeth(int left, int up, int upLeft) {
  const int p = left + up - upLeft;
  const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpLeft = std::abs(p - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes the row's filter in place, given the row above as it was unfiltered (zeros for the
// first); false for a filter PNG does not have.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length,
              std::size_t bpp) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = bpp; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < length; ++i) {
        const int left = i >= bpp ? row[i - bpp] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < length; ++i) {
        const int left = i >= bpp ? row[i - bpp] : 0;
        const int upLeft = i >= bpp ? above[i - bpp] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, above[i], upLeft));
      }
      return true;
    default:
      return false;
  }
}

// Rounded as premultiplyAlpha rounds, so both readings give the same pixels.
std::uint32_t premultiplied(std::uint32_t colour, std::uint32_t alpha) { return (colour * alpha + 127) / 255; }

// One unfiltered row of straight r, g, b(, a) bytes as premultiplied ARGB8888 words; false when
// a pixel lets something show through.
bool convertRow(const std::uint8_t* from, std::size_t channels, std::uint32_t width, std::uint8_t* to) {
  bool opaque = true;
  for (std::uint32_t x = 0; x < width; ++x, from += channels, to += 4) {
    const std::uint32_t a = channels == 4 ? from[3] : 255;
    std::uint32_t pixel = 0;
    if (a == 255) {
      pixel = 0xFF000000u | std::uint32_t{from[0]} << 16 | std::uint32_t{from[1]} << 8 | from[2];
    } else {
      opaque = false;
      if (a != 0)
        pixel = a << 24 | premultiplied(from[0], a) << 16 | premultiplied(from[1], a) << 8 |
                premultiplied(from[2], a);
    }
    std::memcpy(to, &pixel, 4);
  }
  return opaque;
}

}  // namespace

std::optional<DecodedPicture> readPremultipliedPng(const std::filesystem::path& file) {
  const auto bytes = wholeFile(file);
  if (!bytes) return std::nullopt;
  const auto layout = layoutOf(*bytes);
  if (!layout) return std::nullopt;
  const std::size_t width = layout->width, height = layout->height;
  const std::size_t rowBytes = width * layout->channels;
  const std::size_t filtered = height * (1 + rowBytes);
  const std::size_t pitch = width * 4;

  // One block serves first as the inflated rows and then as the pixels: the rows sit at its end,
  // and pixel row y, written once row y has been read, always ends before row y + 1 begins.
  const std::size_t size = std::max(filtered, height * pitch);
  std::unique_ptr<std::uint8_t, SdlFree> block(static_cast<std::uint8_t*>(SDL_malloc(size)));
  std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
  if (!block || !inflater) return std::nullopt;
  std::uint8_t* rows = block.get() + (size - filtered);
  if (libdeflate_zlib_decompress(inflater.get(), layout->compressed.data(), layout->compressed.size(), rows,
                                 filtered, nullptr) != LIBDEFLATE_SUCCESS)
    return std::nullopt;

  std::vector<std::uint8_t> above(rowBytes, 0), row(rowBytes);
  bool opaque = true;
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* from = rows + y * (1 + rowBytes);
    std::memcpy(row.data(), from + 1, rowBytes);
    if (!unfilter(from[0], row.data(), above.data(), rowBytes, layout->channels)) return std::nullopt;
    opaque = convertRow(row.data(), layout->channels, layout->width, block.get() + y * pitch) && opaque;
    above.swap(row);
  }

  DecodedPicture decoded;
  decoded.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(block.get(), static_cast<int>(width),
                                                           static_cast<int>(height), 32, static_cast<int>(pitch),
                                                           SDL_PIXELFORMAT_ARGB8888));
  if (!decoded.surface) return std::nullopt;
  // The surface owns the block from now on: SDL_FreeSurface frees pixels it did not preallocate.
  decoded.surface->flags &= ~SDL_PREALLOC;
  block.release();
  decoded.opaque = opaque;
  return decoded;
}

}  // namespace tiltwick::engine
