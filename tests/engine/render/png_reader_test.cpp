/*
 * Writes small PNGs with libpng and checks that engine::readPremultipliedPng either gives the
 * pixels SDL_image gives or returns no value. writePng fills rows from sample and hands them to
 * writeRows; throughSdlImage then reads the same file as the reference, and expectSamePixels
 * compares the two. Plain 8-bit RGB and RGBA must be read, while other kinds and damaged files
 * must be declined, with engine::decodePicture then agreeing with the reference, down to failing
 * where it fails. The last test makes the same comparison on the PNGs in the asset folder.
 */
#include "engine/render/png_reader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/picture_decoder.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::testing {
namespace {

using engine::DecodedPicture;
using engine::PixelLayout;

// What a PNG written for a test is made of.
struct PngKind {
  // The tests fill these fields by position and leave trailing ones at their defaults, so a new
  // field belongs at the end.
  const char* name;
  int colourType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  // A mask of PNG_FILTER_ flags: with several set, libpng chooses among them row by row.
  int filters = PNG_FILTER_NONE;
  int interlace = PNG_INTERLACE_NONE;
  bool transparentColour = false;  // a tRNS chunk: one RGB colour drawn see-through
  bool textChunk = false;
};

// Every alpha from clear to opaque, colours that change from pixel to pixel and row to row (so
// each filter has work), and runs of equal pixels as the forge's pictures have.
png_byte sample(int x, int y, int channel) {
  // Columns 12 to 19 hold 0, 40, 80 and an opaque 255 in every row; pictures narrower than 13
  // pixels have no such run.
  if (x >= 12 && x < 20) return static_cast<png_byte>(channel == 3 ? 255 : 40 * channel);
  // Wraps at 256: x 1, y 2, channel 3 gives 37 + 22 + 213 + 8 = 280, stored as 24.
  return static_cast<png_byte>((x * 37 + y * 11 + channel * 71 + x * y * (channel + 1)) & 0xFF);
}

// Samples per pixel as stored in the file, so a palette picture counts one, its index.
int channelsOf(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_RGBA: return 4;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    default: return 1;
  }
}

// libpng reports errors by jumping back here; nothing with a destructor lives in this frame.
bool writeRows(std::FILE* out, int width, int height, const PngKind& kind, png_bytep* rows,
               const png_color* palette) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first and non-zero when a later libpng call fails, so this branch is the
  // cleanup for all the calls below. The rows and palette belong to the caller and outlive the
  // jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType, kind.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 256);
  // The colour of the top left pixel, 0, 71, 142, so at least one pixel really matches the
  // see-through colour.
  png_color_16 clear{0, sample(0, 0, 0), sample(0, 0, 1), sample(0, 0, 2), 0};
  if (kind.transparentColour) png_set_tRNS(png, info, nullptr, 0, &clear);
  char key[] = "Comment", words[] = "made for a test";
  png_text text{PNG_TEXT_COMPRESSION_NONE, key, words, 0, 0, nullptr, nullptr};
  if (kind.textChunk) png_set_text(png, info, &text, 1);
  // Palette, transparent colour and text must be set by now, as this writes the chunks that go
  // ahead of the pixel data.
  png_write_info(png, info);
  // Takes whole rows even for an interlaced file: libpng makes the passes itself.
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

void writePng(const std::filesystem::path& file, int width, int height, const PngKind& kind) {
  const int channels = channelsOf(kind.colourType);
  const int bytesPerSample = kind.bitDepth / 8;
  std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(width * channels * bytesPerSample));
  // With one or two channels the second is taken from sample's channel 3, so grey-alpha gets real
  // alpha values. A 16-bit sample repeats its byte, 24 becoming 0x1818, so bringing it down to 8
  // bits gives 24 again.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        for (int b = 0; b < bytesPerSample; ++b)
          rows[y][(x * channels + c) * bytesPerSample + b] = sample(x, y, channels < 3 ? 3 * c : c);
  // These point into rows, which must not be resized until the file is written.
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  std::vector<png_color> palette;
  for (int i = 0; i < 256; ++i)
    palette.push_back({static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 3)});
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  const bool written = writeRows(out, width, height, kind, pointers.data(), palette.data());
  // Closed before the check below, which returns from this function when it fails.
  std::fclose(out);
  ASSERT_TRUE(written) << "libpng could not write " << kind.name;
}

// The pixels as SDL_image reads them, converted and premultiplied: what the compositor has always
// been given.
DecodedPicture throughSdlImage(const std::filesystem::path& file) {
  DecodedPicture decoded;
  engine::SurfacePtr read(IMG_Load(file.c_str()));
  if (!read) return decoded;
  // IMG_Load's pixel format depends on the file, so both sides are brought to one layout before
  // bytes are compared.
  decoded.surface.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (decoded.surface) decoded.opaque = engine::premultiplyAlpha(decoded.surface.get());
  return decoded;
}

void expectSamePixels(const DecodedPicture& actual, const DecodedPicture& expected) {
  // The reference is checked first, so a file SDL_image itself cannot read is reported with
  // SDL_image's own error.
  ASSERT_NE(expected.surface, nullptr) << IMG_GetError();
  ASSERT_NE(actual.surface, nullptr) << actual.error;
  const SDL_Surface& a = *actual.surface;
  const SDL_Surface& e = *expected.surface;
  EXPECT_EQ(a.format->format, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(a.w, e.w);
  ASSERT_EQ(a.h, e.h);
  EXPECT_EQ(actual.opaque, expected.opaque);
  for (int y = 0; y < a.h; ++y) {
    // Rows are stepped by each surface's own pitch and compared over 4 × width bytes only, as the
    // two may be padded differently and padding holds no pixels.
    const auto* got = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* want = static_cast<const Uint8*>(e.pixels) + y * e.pitch;
    ASSERT_TRUE(std::equal(got, got + 4 * a.w, want)) << "row " << y;
  }
}

class PngReader : public ::testing::Test {
 protected:
  // Flags of 0 start no subsystem such as video, so no display is needed.
  void SetUp() override { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
  std::filesystem::path path(const std::string& name) const { return folder.path() / name; }
  engine::TempFolder folder;
};

TEST_F(PngReader, ReadsTheForgesKindOfFileAsSdlImageWouldWithEveryFilter) {
  const PngKind kinds[] = {
      {"rgba-none", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_NONE},
      {"rgba-sub", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_SUB},
      {"rgba-up", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_UP},
      {"rgba-average", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_AVG},
      {"rgba-paeth", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_PAETH},
      {"rgba-mixed", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS},
      {"rgba-with-text", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, PNG_INTERLACE_NONE, false, true},
      {"rgb-none", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_NONE},
      {"rgb-mixed", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS},
  };
  // One pixel wide, and wide enough for runs; odd sizes so no row is a round number of bytes.
  const std::pair<int, int> sizes[] = {{1, 7}, {2, 1}, {33, 17}, {257, 3}};
  for (const PngKind& kind : kinds) {
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(width) + "x" + std::to_string(height));
      const auto file = path(std::string(kind.name) + ".png");
      writePng(file, width, height, kind);
      const auto read = engine::readPremultipliedPng(file);
      ASSERT_TRUE(read.has_value()) << "left to SDL_image";
      expectSamePixels(*read, throughSdlImage(file));
    }
  }
}

TEST_F(PngReader, LeavesOtherKindsToSdlImageAndTheDecoderStillGivesTheirPixels) {
  const PngKind kinds[] = {
      {"palette", PNG_COLOR_TYPE_PALETTE},
      {"grey", PNG_COLOR_TYPE_GRAY},
      {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA},
      {"sixteen-bits", PNG_COLOR_TYPE_RGBA, 16},
      {"interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_NONE, PNG_INTERLACE_ADAM7},
      {"transparent-colour", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_NONE, PNG_INTERLACE_NONE, true},
  };
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto file = path(std::string(kind.name) + ".png");
    writePng(file, 19, 11, kind);
    // Having no value is how the reader declines a file; the decoder is then asked for the same
    // file and must still produce it.
    EXPECT_FALSE(engine::readPremultipliedPng(file).has_value());
    expectSamePixels(engine::decodePicture(file, PixelLayout::premultipliedArgb32), throughSdlImage(file));
  }
}

// SDL_image then reads what it can, or says why it cannot.
TEST_F(PngReader, ABrokenFileIsLeftToSdlImage) {
  const auto whole = path("whole.png");
  writePng(whole, 40, 30, {"whole", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS});
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // A chunk's data follows its four-letter type, so this is the offset of the first compressed
  // byte.
  const std::size_t data = bytes.find("IDAT") + 4;
  std::string flipped = bytes;
  // XOR with a non-zero value is sure to change the byte, so the chunk's checksum no longer
  // matches.
  flipped[data + 20] = static_cast<char>(flipped[data + 20] ^ 0x5A);
  // The 12 bytes dropped for "without its end" are the whole IEND chunk: length, type and checksum
  // of 4 bytes each, with no data.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not a picture", "not a picture at all"},
      {"cut in its data", bytes.substr(0, data + 30)},
      {"without its end", bytes.substr(0, bytes.size() - 12)},
      {"data altered", flipped},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    const auto file = path("broken.png");
    // The temporary stream closes at the end of this statement, so the content is on file before
    // it is read back.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    EXPECT_FALSE(engine::readPremultipliedPng(file).has_value());
    const DecodedPicture decoded = engine::decodePicture(file, PixelLayout::premultipliedArgb32);
    const DecodedPicture expected = throughSdlImage(file);
    // Whether a damaged file still yields a picture is SDL_image's decision, so both outcomes are
    // accepted as long as the decoder has the same one.
    if (expected.surface) {
      expectSamePixels(decoded, expected);
    } else {
      EXPECT_EQ(decoded.surface, nullptr);
      // rfind from position 0 can only match at the start, so this tests the message's prefix and
      // leaves the reason after it open.
      EXPECT_EQ(decoded.error.rfind("cannot be read: ", 0), 0u) << decoded.error;
    }
  }
  EXPECT_FALSE(engine::readPremultipliedPng(path("absent.png")).has_value());
}

// The game's own pictures all take the quick way, and give what SDL_image gives.
TEST_F(PngReader, ReadsEveryPictureTheForgeWrote) {
  int pictures = 0;
  // Looks at this folder only, not at folders inside it.
  for (const auto& entry : std::filesystem::directory_iterator(TILTWICK_ASSET_DIR)) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto read = engine::readPremultipliedPng(entry.path());
    ASSERT_TRUE(read.has_value()) << "left to SDL_image";
    expectSamePixels(*read, throughSdlImage(entry.path()));
    ++pictures;
  }
  // Without this, a folder with no PNGs would pass with nothing compared.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace tiltwick::testing
