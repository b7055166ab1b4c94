// Copies begun on other threads: taken whole and right, the oldest let go when too many or too
// large a total are pending, none begun that would not shrink.
#include "engine/render/background_shrinks.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/picture_shrink.h"

namespace tiltwick::engine::test {
namespace {

ScaledPictureKey keyFor(const std::string& file, int fromWidth, int fromHeight, int width, int height) {
  return {file, SDL_Rect{0, 0, fromWidth, fromHeight}, width, height};
}

class BackgroundShrinksTest : public ::testing::Test {
 protected:
  // A picture whose every 2 × 2 block means 0x40302010: pixels alternating around it.
  BackgroundShrinksTest() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels_[y * kWidth + x] = (x + y) % 2 ? 0x60483018u : 0x20181008u;
  }
  PixelView picture() { return {reinterpret_cast<std::uint8_t*>(pixels_.data()), kWidth, kHeight, kWidth * 4}; }

  static constexpr int kWidth = 64, kHeight = 32;
  std::vector<std::uint32_t> pixels_;
};

TEST_F(BackgroundShrinksTest, ATakenCopyIsTheBlockMeanAndIsTakenOnce) {
  BackgroundShrinks shrinks;
  const ScaledPictureKey half = keyFor("p.png", kWidth, kHeight, kWidth / 2, kHeight / 2);
  ASSERT_TRUE(shrinks.begin(half, picture()));
  EXPECT_FALSE(shrinks.begin(half, picture()));  // already on its way
  EXPECT_EQ(shrinks.pending(), 1u);
  pixman_image_t* copy = shrinks.take(half);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(pixman_image_get_width(copy), kWidth / 2);
  EXPECT_EQ(pixman_image_get_height(copy), kHeight / 2);
  const auto* data = pixman_image_get_data(copy);
  const int stride = pixman_image_get_stride(copy) / 4;
  for (int y = 0; y < kHeight / 2; ++y)
    for (int x = 0; x < kWidth / 2; ++x) ASSERT_EQ(data[y * stride + x], 0x40302010u) << x << ", " << y;
  pixman_image_unref(copy);
  EXPECT_EQ(shrinks.take(half), nullptr);
  EXPECT_EQ(shrinks.pending(), 0u);
  EXPECT_EQ(shrinks.pendingPixels(), 0);
}

// Sizes the blocks cannot make are filtered by pixman on the thread, as the frame would filter them.
TEST_F(BackgroundShrinksTest, AnyShrinkIsBegunAndGivesWhatShrinkingThePictureGives) {
  for (int x = 0; x < kWidth; ++x) pixels_[5 * kWidth + x] = 0xFF0000FFu;  // a line to filter
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels_.data(), kWidth * 4);
  const SourcePart whole{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
  BackgroundShrinks shrinks;
  for (const auto& [width, height] : {std::pair{21, 16}, std::pair{48, 30}, std::pair{1, 1}, std::pair{32, 16}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const ScaledPictureKey key = keyFor("p.png", kWidth, kHeight, width, height);
    ASSERT_TRUE(shrinks.begin(key, picture()));
    pixman_image_t* copy = shrinks.take(key);
    pixman_image_t* expected = shrinkPicture(image, whole, key);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(expected, nullptr);
    for (int y = 0; y < height; ++y)
      ASSERT_TRUE(std::equal(pixman_image_get_data(copy) + y * pixman_image_get_stride(copy) / 4,
                             pixman_image_get_data(copy) + y * pixman_image_get_stride(copy) / 4 + width,
                             pixman_image_get_data(expected) + y * pixman_image_get_stride(expected) / 4))
          << "row " << y;
    pixman_image_unref(copy);
    pixman_image_unref(expected);
  }
  pixman_image_unref(image);
}

TEST_F(BackgroundShrinksTest, NothingIsBegunThatWouldNotShrink) {
  BackgroundShrinks shrinks;
  EXPECT_FALSE(shrinks.begin(keyFor("p.png", kWidth, kHeight, 128, 64), picture()));  // larger
  EXPECT_FALSE(shrinks.begin(keyFor("p.png", kWidth, kHeight, 65, 16), picture()));   // wider
  EXPECT_FALSE(shrinks.begin(keyFor("p.png", kWidth, kHeight, 0, 16), picture()));
  EXPECT_FALSE(shrinks.begin(keyFor("p.png", kWidth, kHeight, 32, 16), PixelView{}));
  EXPECT_EQ(shrinks.pending(), 0u);
}

TEST_F(BackgroundShrinksTest, TheOldestIsLetGoWhenTooManyOrTooLargeATotalArePending) {
  BackgroundShrinks shrinks;
  const auto numbered = [](std::size_t i) { return keyFor(std::string("p").append(std::to_string(i)).append(".png"), kWidth, kHeight, 32, 16); };
  for (std::size_t i = 0; i <= BackgroundShrinks::maxPending; ++i) ASSERT_TRUE(shrinks.begin(numbered(i), picture()));
  EXPECT_EQ(shrinks.pending(), BackgroundShrinks::maxPending);
  EXPECT_EQ(shrinks.take(numbered(0)), nullptr);  // the oldest, let go
  pixman_image_t* newest = shrinks.take(numbered(BackgroundShrinks::maxPending));
  EXPECT_NE(newest, nullptr);
  pixman_image_unref(newest);

  // Keys may name sizes of any picture: the total of their pixels is held too.
  const int side = 1024;  // a million pixels a copy
  std::vector<std::uint32_t> big(static_cast<std::size_t>(side) * 2 * side * 2, 0x80808080u);
  const PixelView bigPicture{reinterpret_cast<std::uint8_t*>(big.data()), side * 2, side * 2, side * 8};
  BackgroundShrinks large;  // after the pixels it reads, so it goes first
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(large.begin(keyFor("big" + std::to_string(i) + ".png", side * 2, side * 2, side, side), bigPicture));
  EXPECT_LE(large.pendingPixels(), BackgroundShrinks::maxPendingPixels);
  EXPECT_EQ(large.pending(), 4u);
  // Destroyed with copies never taken: they are waited for and freed.
}

}  // namespace
}  // namespace tiltwick::engine::test
