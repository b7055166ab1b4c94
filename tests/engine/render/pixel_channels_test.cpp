// The four-channel pixel arithmetic against the plain per-channel maths, over many premultiplied
// pixels: as exact as their roundings allow, never past 255, and no channel leaking into another.
#include "engine/render/pixel_channels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace tiltwick::testing {
namespace {

using engine::channels::Channels;
using Pixel = std::array<int, 4>;

// A random premultiplied pixel: no colour above its alpha. Opaque, clear and extreme pixels
// come up often, as they do in pictures.
Pixel randomPixel(std::mt19937& random) {
  const int pick = static_cast<int>(random() % 8);
  const int a = pick == 0 ? 0 : pick == 1 ? 255 : static_cast<int>(random() % 256);
  Pixel p{0, 0, 0, a};
  for (int k = 0; k < 3; ++k) p[k] = a == 0 ? 0 : static_cast<int>(random() % (a + 1));
  if (pick == 2) p = {a, a, a, a};
  return p;
}

std::array<std::uint8_t, 4> bytes(const Pixel& p) {
  return {static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]),
          static_cast<std::uint8_t>(p[2]), static_cast<std::uint8_t>(p[3])};
}

Channels load(const Pixel& p) {
  const auto b = bytes(p);
  return engine::channels::load(b.data());
}

Channels loadPair(const Pixel& left, const Pixel& right) {
  const auto l = bytes(left), r = bytes(right);
  return engine::channels::loadPair(l.data(), r.data());
}

Pixel stored(Channels c) {
  std::array<std::uint8_t, 4> b{};
  engine::channels::store(b.data(), c);
  return {b[0], b[1], b[2], b[3]};
}

TEST(PixelChannels, FilteringIsWithinALevelOfTheExactBlendAndUnbiased) {
  // Rows, then columns, each rounded to the nearest level: the result may be a level off the
  // real-valued blend (each rounding half a level), but no more, and the errors cancel out on
  // average, where cutting instead of rounding would pull every result down.
  std::mt19937 random(5);
  double errorSum = 0;
  int channelsSeen = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const Pixel p00 = randomPixel(random), p01 = randomPixel(random);
    const Pixel p10 = randomPixel(random), p11 = randomPixel(random);
    const auto fx = static_cast<std::uint16_t>(random() % 256);
    const auto fy = static_cast<std::uint16_t>(random() % 256);
    const Pixel got =
        stored(engine::channels::filter(loadPair(p00, p01), loadPair(p10, p11), fx, fy));
    const double wx = fx / 256.0, wy = fy / 256.0;
    for (int k = 0; k < 4; ++k) {
      const double exact = (p00[k] * (1 - wx) + p01[k] * wx) * (1 - wy) +
                           (p10[k] * (1 - wx) + p11[k] * wx) * wy;
      ASSERT_NEAR(got[k], exact, 1.0) << "channel " << k << " trial " << trial;
      errorSum += got[k] - exact;
      ++channelsSeen;
    }
    // Filtering premultiplied pixels keeps them premultiplied.
    for (int k = 0; k < 3; ++k) ASSERT_LE(got[k], got[3] + 1) << trial;
  }
  EXPECT_NEAR(errorSum / channelsSeen, 0, 0.05);
}

TEST(PixelChannels, OverAndAddedLandAsThePlainMathsSays) {
  std::mt19937 random(9);
  for (int trial = 0; trial < 20000; ++trial) {
    const Pixel s = randomPixel(random);
    Pixel d = randomPixel(random);
    d[3] = 255;  // a drawn frame is opaque
    const Pixel over = stored(engine::channels::over(load(s), load(d)));
    const Pixel added = stored(engine::channels::added(load(s), load(d)));
    for (int k = 0; k < 4; ++k) {
      // One rounding to the nearest level, never a tie: d × (255 − a) / 255 is never n + ½.
      const long exact = s[k] + std::lround(d[k] * (255 - s[3]) / 255.0);
      ASSERT_EQ(over[k], exact) << "over, channel " << k << " trial " << trial;
      ASSERT_LE(over[k], 255);
    }
    for (int k = 0; k < 3; ++k) ASSERT_EQ(added[k], std::min(255, s[k] + d[k])) << trial;
    ASSERT_EQ(added[3], d[3]) << "a glow leaves alpha alone";
  }
  // The ends exactly: clear leaves the pixel, opaque replaces it.
  const Pixel d{10, 20, 30, 255};
  EXPECT_EQ(stored(engine::channels::over(load({0, 0, 0, 0}), load(d))), d);
  EXPECT_EQ(stored(engine::channels::over(load({200, 100, 0, 255}), load(d))),
            (Pixel{200, 100, 0, 255}));
}

TEST(PixelChannels, TwoPixelsAtOnceComeOutAsEachAlone) {
  // The canvas filters and blends target pixels in twos: each half must hold exactly what the
  // one-pixel path gives, neither half leaking into the other.
  std::mt19937 random(11);
  const auto stored8 = [](Channels c) {
    std::array<std::uint8_t, 8> b{};
    engine::channels::storeTwo(b.data(), c);
    return std::array<Pixel, 2>{Pixel{b[0], b[1], b[2], b[3]}, Pixel{b[4], b[5], b[6], b[7]}};
  };
  const auto two = [](const Pixel& left, const Pixel& right) {
    std::array<std::uint8_t, 8> b{};
    for (int k = 0; k < 4; ++k) b[k] = static_cast<std::uint8_t>(left[k]), b[4 + k] = static_cast<std::uint8_t>(right[k]);
    return engine::channels::loadTwo(b.data());
  };
  for (int trial = 0; trial < 20000; ++trial) {
    std::array<Pixel, 8> p;
    for (Pixel& pixel : p) pixel = randomPixel(random);
    const std::uint32_t fxA = random() % 256, fyA = random() % 256, fxB = random() % 256, fyB = random() % 256;
    const auto filtered = stored8(engine::channels::filterTwo(loadPair(p[0], p[1]), loadPair(p[2], p[3]), fxA, fyA,
                                                              loadPair(p[4], p[5]), loadPair(p[6], p[7]), fxB, fyB));
    ASSERT_EQ(filtered[0], stored(engine::channels::filter(loadPair(p[0], p[1]), loadPair(p[2], p[3]), fxA, fyA)))
        << trial;
    ASSERT_EQ(filtered[1], stored(engine::channels::filter(loadPair(p[4], p[5]), loadPair(p[6], p[7]), fxB, fyB)))
        << trial;

    Pixel d0 = randomPixel(random), d1 = randomPixel(random);
    d0[3] = d1[3] = 255;
    const auto over = stored8(engine::channels::over(two(p[0], p[1]), two(d0, d1)));
    const auto added = stored8(engine::channels::added(two(p[0], p[1]), two(d0, d1)));
    ASSERT_EQ(over[0], stored(engine::channels::over(load(p[0]), load(d0)))) << trial;
    ASSERT_EQ(over[1], stored(engine::channels::over(load(p[1]), load(d1)))) << trial;
    ASSERT_EQ(added[0], stored(engine::channels::added(load(p[0]), load(d0)))) << trial;
    ASSERT_EQ(added[1], stored(engine::channels::added(load(p[1]), load(d1)))) << trial;
  }
}

TEST(PixelChannels, ScalingByFactorsOutOf256) {
  const Channels factors{256, 128, 0, 64, 256, 128, 0, 64};
  EXPECT_EQ(stored(engine::channels::scale(load({255, 255, 255, 255}), factors)),
            (Pixel{255, 128, 0, 64}));
  EXPECT_EQ(stored(engine::channels::scale(load({3, 200, 9, 100}), factors)),
            (Pixel{3, 100, 0, 25}));
}

}  // namespace
}  // namespace tiltwick::testing
