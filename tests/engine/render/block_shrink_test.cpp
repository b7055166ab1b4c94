// Shrinking by powers of two must make exactly the pixels pixman's box filter makes (the copies
// drawn from the second frame on were made by it before), and leave every other ratio to it.
#include "engine/render/block_shrink.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace tiltwick::engine::test {
namespace {

// Premultiplied pixels of every kind: clear, opaque and see-through, channels up to their alpha.
std::vector<std::uint32_t> randomPremultiplied(int width, int height, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t kind = random() % 4;
    const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
    const auto channel = [&] { return random() % (alpha + 1); };
    pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
  }
  return pixels;
}

PixelView viewOf(std::vector<std::uint32_t>& pixels, int width, int height) {
  return {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4};
}

// The whole picture shrunk to width × height through pixman's box filter, as the compositor asks it.
std::vector<std::uint32_t> shrunkByPixman(std::vector<std::uint32_t>& pixels, int fromWidth, int fromHeight,
                                          int width, int height) {
  pixman_image_t* from =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, fromWidth, fromHeight, pixels.data(), fromWidth * 4);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, out.data(), width * 4);
  const double kx = static_cast<double>(fromWidth) / width, ky = static_cast<double>(fromHeight) / height;
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(kx), pixman_double_to_fixed(ky));
  pixman_image_set_transform(from, &transform);
  pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
  int count = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &count, pixman_double_to_fixed(kx), pixman_double_to_fixed(ky), PIXMAN_KERNEL_IMPULSE,
      PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 2, 2);
  pixman_image_set_filter(from, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
  std::free(params);
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, width, height);
  pixman_image_unref(to);
  pixman_image_unref(from);
  return out;
}

TEST(BlockShrink, PowersOfTwoMakeThePixelsOfPixmansBoxFilter) {
  struct Case {
    int fromWidth, fromHeight, width, height;
  };
  const Case cases[] = {
      {120, 96, 60, 48},  // half, as every picture with two pixels a point is drawn
      {120, 96, 30, 24},  // a quarter
      {128, 64, 8, 4},    // sixteenths
      {120, 96, 120, 48}, // halved one way only
      {120, 96, 15, 96},  // an eighth the other way
      {64, 64, 4, 32},    // unlike factors
      {2, 2, 1, 1},       // one pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight) + " to " +
                 std::to_string(c.width) + "x" + std::to_string(c.height));
    std::vector<std::uint32_t> picture = randomPremultiplied(c.fromWidth, c.fromHeight, 17);
    std::vector<std::uint32_t> ours(static_cast<std::size_t>(c.width) * c.height, 0xdeadbeef);
    ASSERT_TRUE(shrinkByBlocks(viewOf(picture, c.fromWidth, c.fromHeight), viewOf(ours, c.width, c.height)));
    const std::vector<std::uint32_t> theirs = shrunkByPixman(picture, c.fromWidth, c.fromHeight, c.width, c.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
    EXPECT_EQ(differing, 0u);
  }
}

TEST(BlockShrink, AWholeBlockOfOneColourKeepsItAndRowsPastTheWidthAreNotRead) {
  // A pitch wider than the row: the bytes beyond each row's pixels are poison and must not show.
  const int width = 8, height = 4, pitchPixels = 12;
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(pitchPixels) * height, 0xffffffff);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture[y * pitchPixels + x] = 0x80402010;
  const PixelView from{reinterpret_cast<std::uint8_t*>(picture.data()), width, height, pitchPixels * 4};
  std::vector<std::uint32_t> out(4 * 2);
  ASSERT_TRUE(shrinkByBlocks(from, viewOf(out, 4, 2)));
  for (std::uint32_t pixel : out) EXPECT_EQ(pixel, 0x80402010u);
}

TEST(BlockShrink, OtherRatiosAreLeftToTheFilterUntouched) {
  struct Case {
    const char* what;
    int fromWidth, fromHeight, width, height;
  };
  const Case cases[] = {
      {"a third", 90, 90, 30, 30},
      {"a third one way", 96, 90, 48, 30},
      {"uneven", 100, 100, 53, 37},
      {"thirty-seconds, wider than the filter reads", 64, 64, 2, 2},
      {"larger", 10, 10, 20, 20},
      {"nothing to fill", 10, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> picture = randomPremultiplied(c.fromWidth, c.fromHeight, 3);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(1, c.width * c.height)), 0xdeadbeef);
    EXPECT_FALSE(shrinkByBlocks(viewOf(picture, c.fromWidth, c.fromHeight),
                                {reinterpret_cast<std::uint8_t*>(out.data()), c.width, c.height, std::max(1, c.width) * 4}));
    for (std::uint32_t pixel : out) EXPECT_EQ(pixel, 0xdeadbeefu);
  }
}

}  // namespace
}  // namespace tiltwick::engine::test
