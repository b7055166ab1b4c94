// Our own mapping of turned pictures: the three ways a pixel lands, where a mapped box covers, and
// that nothing is written outside the clip or read from beyond a sheet's part.
#include "engine/render/pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tiltwick::testing {
namespace {

using engine::Affine;
using engine::Color;
using engine::PixelBlend;
using engine::PixelCanvas;
using engine::PixelRect;
using engine::PixelView;
using engine::Size;
using engine::SourcePart;

// A small picture of its own pixels (premultiplied, as the canvas expects of its sources).
struct Pixels {
  int width, height;
  std::vector<std::uint8_t> bytes;

  Pixels(int w, int h, Color fill = {0, 0, 0, 255})
      : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) set(x, y, fill);
  }
  PixelView view() { return {bytes.data(), width, height, width * 4}; }
  void set(int x, int y, Color c) {
    std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
  Color get(int x, int y) const {
    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  int count(Color c) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Color p = get(x, y);
        n += p.r == c.r && p.g == c.g && p.b == c.b && p.a == c.a;
      }
    return n;
  }
};

// Within `tolerance` levels on every channel; where a caller allows any, it says why.
bool near(Color a, Color b, int tolerance) {
  const auto off = [tolerance](int x, int y) { return std::abs(x - y) > tolerance; };
  return !off(a.r, b.r) && !off(a.g, b.g) && !off(a.b, b.b) && !off(a.a, b.a);
}

bool same(Color a, Color b) { return near(a, b, 0); }

std::string describe(Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

constexpr Color blue{0, 0, 255, 255};

TEST(PixelCanvas, EachBlendLandsAPixelAsItShould) {
  struct Case {
    const char* what;
    Color source;  // premultiplied
    Color tint;
    PixelBlend blend;
    Color expected;  // over opaque blue
    // The canvas tints by factors in 256ths (128 of 255 becomes 129 of 256), so a tinted colour
    // may land one level off its exact product; nothing else is allowed any.
    int tolerance = 0;
  };
  const Case cases[] = {
      {"replace", {10, 20, 30, 255}, {255, 255, 255, 255}, PixelBlend::replace, {10, 20, 30, 255}},
      {"opaque over", {200, 0, 0, 255}, {255, 255, 255, 255}, PixelBlend::blend, {200, 0, 0, 255}},
      {"half see-through", {100, 0, 0, 128}, {255, 255, 255, 255}, PixelBlend::blend,
       {100, 0, 127, 255}},
      {"faded by the tint", {200, 0, 0, 255}, {255, 255, 255, 128}, PixelBlend::blend,
       {100, 0, 127, 255}, 1},
      {"coloured by the tint", {200, 200, 200, 255}, {255, 0, 128, 255}, PixelBlend::blend,
       {200, 0, 100, 255}, 1},
      {"clear", {0, 0, 0, 0}, {255, 255, 255, 255}, PixelBlend::blend, blue},
      {"added", {100, 50, 200, 255}, {255, 255, 255, 255}, PixelBlend::add, {100, 50, 255, 255}},
      {"added faintly", {200, 200, 200, 255}, {255, 255, 255, 64}, PixelBlend::add,
       {50, 50, 255, 255}},
  };
  for (const Case& c : cases) {
    Pixels source(1, 1, c.source), target(3, 1, blue);
    PixelCanvas canvas(target.view());
    canvas.map(source.view(), {0, 0, 1, 1}, Affine::translate(1.5f, 0.5f), Size{1, 1}, c.tint,
               c.blend);
    EXPECT_TRUE(near(target.get(1, 0), c.expected, c.tolerance)) << c.what << ": " << describe(target.get(1, 0));
    EXPECT_TRUE(same(target.get(0, 0), blue) && same(target.get(2, 0), blue)) << c.what;
  }
}

TEST(PixelCanvas, MappingAtItsOwnSizeOnWholePixelsCopiesExactly) {
  Pixels source(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      source.set(x, y, {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(60 * y), 7, 255});
  Pixels mapped(16, 16, blue);
  PixelCanvas(mapped.view())
      .map(source.view(), {0, 0, 6, 4}, Affine::translate(8, 8), Size{6, 4}, {255, 255, 255, 255},
           PixelBlend::blend);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 5 && x < 11 && y >= 6 && y < 10;
      const Color expected = inside ? source.get(x - 5, y - 6) : blue;
      EXPECT_TRUE(same(mapped.get(x, y), expected)) << x << "," << y;
    }
}

TEST(PixelCanvas, TurnedPictureLandsTurnedClockwise) {
  // Two pixels wide, one high: red on the left, green on the right; turned a quarter clockwise
  // the red ends on top.
  Pixels source(2, 1);
  source.set(0, 0, {255, 0, 0, 255});
  source.set(1, 0, {0, 255, 0, 255});
  Pixels target(40, 40, blue);
  const Affine place = Affine::translate(20, 20) * Affine::rotate(90);
  PixelCanvas(target.view())
      .map(source.view(), {0, 0, 2, 1}, place, Size{20, 10}, {255, 255, 255, 255},
           PixelBlend::blend);
  EXPECT_TRUE(same(target.get(20, 11), {255, 0, 0, 255})) << describe(target.get(20, 11));
  EXPECT_TRUE(same(target.get(20, 28), {0, 255, 0, 255})) << describe(target.get(20, 28));
  // Ten wide after the turn: columns 15..24 are covered, 14 and 25 are not.
  EXPECT_TRUE(same(target.get(14, 20), blue));
  EXPECT_FALSE(same(target.get(15, 20), blue));
  EXPECT_FALSE(same(target.get(24, 20), blue));
  EXPECT_TRUE(same(target.get(25, 20), blue));
}

TEST(PixelCanvas, MappedBoxCoversItsAreaAndNothingOutsideTheClip) {
  struct Case {
    float degrees, width, height;
  };
  const Case cases[] = {{0, 20, 10}, {45, 20, 20}, {30, 31, 7}, {-120, 12.5f, 40}};
  const Color white{255, 255, 255, 255};
  Pixels source(4, 4, white);
  for (const Case& c : cases) {
    Pixels target(80, 80, blue);
    PixelCanvas canvas(target.view());
    canvas.map(source.view(), {0, 0, 4, 4}, Affine::translate(40.3f, 39.6f) * Affine::rotate(c.degrees),
               Size{c.width, c.height}, white, PixelBlend::replace);
    const float area = c.width * c.height;
    // Pixel centres inside the box: the area, give or take the pixels its edges cut.
    EXPECT_NEAR(target.count(white), area, 2 * (c.width + c.height) * 0.5f) << c.degrees;

    Pixels clipped(80, 80, blue);
    PixelCanvas clippedCanvas(clipped.view());
    clippedCanvas.setClip({40, 0, 40, 40});
    clippedCanvas.map(source.view(), {0, 0, 4, 4}, Affine::translate(40, 40) * Affine::rotate(c.degrees),
                      Size{c.width, c.height}, white, PixelBlend::replace);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        if (x >= 40 && y < 40) continue;
        ASSERT_TRUE(same(clipped.get(x, y), blue)) << x << "," << y;
      }
  }
}

TEST(PixelCanvas, MappingAPartReadsNothingBeyondItsEdges) {
  // A sheet of red on the left half and green on the right; the right half enlarged and turned
  // a little must show no red, even along its edges.
  Pixels sheet(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) sheet.set(x, y, x < 4 ? Color{255, 0, 0, 255} : Color{0, 255, 0, 255});
  Pixels target(60, 60, blue);
  PixelCanvas(target.view())
      .map(sheet.view(), SourcePart{4, 0, 8, 4}, Affine::translate(30, 30) * Affine::rotate(7),
           Size{36, 36}, {255, 255, 255, 255}, PixelBlend::blend);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(target.get(x, y).r, 0) << x << "," << y;
  EXPECT_GT(target.count({0, 255, 0, 255}), 36 * 30);
}

TEST(PixelCanvas, AnyPlacementCoversWhatAWholeSheetCoversAndReadsOnlyThePart) {
  // A green part in the middle of a red sheet, mapped at many turns, sizes and places (shrunk,
  // enlarged, thin, off the target's edges): it must land on exactly the pixels a sheet of its
  // own covers in the same box, and never show the red around it.
  Pixels sheet(24, 20, {255, 0, 0, 255});
  for (int y = 5; y < 14; ++y)
    for (int x = 7; x < 18; ++x) sheet.set(x, y, {0, 255, 0, 255});
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit(0, 1);
  const Color white{255, 255, 255, 255};
  Pixels whole(11, 9, white);
  for (int trial = 0; trial < 300; ++trial) {
    const float degrees = 360 * unit(random);
    const Size size{1 + 90 * unit(random), 1 + 90 * unit(random)};
    const Affine place = Affine::translate(-20 + 140 * unit(random), -20 + 140 * unit(random)) *
                         Affine::rotate(degrees);
    Pixels mapped(100, 100, blue), filled(100, 100, blue);
    PixelCanvas(mapped.view())
        .map(sheet.view(), SourcePart{7, 5, 18, 14}, place, size, white, PixelBlend::blend);
    PixelCanvas(filled.view())
        .map(whole.view(), SourcePart{0, 0, 11, 9}, place, size, white, PixelBlend::replace);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const Color m = mapped.get(x, y);
        ASSERT_EQ(m.r, 0) << "red read at " << x << "," << y << " in trial " << trial;
        ASSERT_EQ(same(m, blue), same(filled.get(x, y), blue))
            << x << "," << y << " in trial " << trial;
      }
  }
}

// The colour linear filtering gives at a source position, the part's edge pixels held beyond it.
Color filteredAt(const Pixels& source, SourcePart part, double u, double v) {
  const int firstX = static_cast<int>(part.left), lastX = static_cast<int>(part.right) - 1;
  const int firstY = static_cast<int>(part.top), lastY = static_cast<int>(part.bottom) - 1;
  const double x = u - 0.5, y = v - 0.5;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  const auto at = [&](int px, int py) {
    return source.get(std::clamp(px, firstX, lastX), std::clamp(py, firstY, lastY));
  };
  const Color c00 = at(x0, y0), c01 = at(x0 + 1, y0), c10 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
  const auto mix = [&](std::uint8_t Color::*channel) {
    const double top = c00.*channel * (1 - fx) + c01.*channel * fx;
    const double bottom = c10.*channel * (1 - fx) + c11.*channel * fx;
    return static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
  };
  return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
}

TEST(PixelCanvas, FilteringTakesTheRightNeighboursInEveryPlacement) {
  // A two-way ramp inside a sheet, enlarged off the pixel grid, straight and turned, and a part
  // one pixel wide: every drawn pixel is the linear blend of the source around its centre.
  Pixels sheet(12, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      sheet.set(x, y, {static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(25 * y), 90, 255});
  struct Case {
    const char* what;
    SourcePart part;
    float degrees;
    Size size;
  };
  const Case cases[] = {
      {"straight", {2, 1, 10, 9}, 0, {37.3f, 29.6f}},
      {"a quarter turn", {2, 1, 10, 9}, 90, {37.3f, 29.6f}},
      {"turned a little", {2, 1, 10, 9}, 11, {41, 23}},
      {"one pixel wide", {5, 0, 6, 10}, 30, {9, 44}},
  };
  for (const Case& c : cases) {
    Pixels target(80, 80, blue);
    const Affine place = Affine::translate(40.37f, 39.71f) * Affine::rotate(c.degrees);
    PixelCanvas(target.view())
        .map(sheet.view(), c.part, place, c.size, {255, 255, 255, 255}, PixelBlend::replace);
    const Affine toLocal = place.inverse();
    int drawn = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        const engine::Point local = toLocal.apply({x + 0.5f, y + 0.5f});
        const double s = local.x / c.size.width + 0.5, t = local.y / c.size.height + 0.5;
        if (s < 0.01 || s > 0.99 || t < 0.01 || t > 0.99) continue;  // clear of the box's edges
        ++drawn;
        const Color expected = filteredAt(sheet, c.part, c.part.left + s * (c.part.right - c.part.left),
                                          c.part.top + t * (c.part.bottom - c.part.top));
        // The canvas weighs neighbours in 256ths of a pixel, placed in single precision, and
        // rounds twice, where the reference blends in doubles: two levels apart at most.
        ASSERT_TRUE(near(target.get(x, y), expected, 2))
            << c.what << " at " << x << "," << y << ": " << describe(target.get(x, y))
            << " expected " << describe(expected);
      }
    EXPECT_GT(drawn, 200) << c.what;
  }
}

TEST(PixelCanvas, PassingOverClearMarginsLeavesEveryPixelAsItWas) {
  // A soft blob inside wide clear margins, mapped with and without its visible box: turned,
  // shrunk, enlarged, cut by a part, half off the target, blended and added, tinted. Passing
  // over the margins must not change a single byte.
  Pixels sprite(40, 30, {0, 0, 0, 0});
  for (int y = 9; y < 21; ++y)
    for (int x = 12; x < 26; ++x) {
      const auto a = static_cast<std::uint8_t>(40 + 15 * ((x * 7 + y * 3) % 14));
      sprite.set(x, y, {static_cast<std::uint8_t>(a * 3 / 4), static_cast<std::uint8_t>(a / 3), a, a});
    }
  const PixelRect visible{12, 9, 14, 12};
  struct Case {
    const char* what;
    SourcePart part;
    float degrees, scale, x, y;
  };
  const Case cases[] = {
      {"turned", {0, 0, 40, 30}, 33, 1, 50.3f, 49.8f},
      {"shrunk and turned back", {0, 0, 40, 30}, 200, 0.6f, 41, 57.5f},
      {"enlarged, turned a little", {0, 0, 40, 30}, 7, 2.3f, 50, 50},
      {"straight, off the grid", {0, 0, 40, 30}, 0, 1.37f, 50.41f, 50.77f},
      {"a part cutting the blob", {15, 2, 40, 18}, 71, 1.5f, 48, 52},
      {"half off the target", {0, 0, 40, 30}, 120, 1.8f, 8, 95},
  };
  std::mt19937 random(13);
  for (const Case& c : cases)
    for (const PixelBlend blend : {PixelBlend::blend, PixelBlend::add}) {
      Pixels plain(100, 100), trimmed(100, 100);
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          const Color noise{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                            static_cast<std::uint8_t>(random()), 255};
          plain.set(x, y, noise);
          trimmed.set(x, y, noise);
        }
      const Affine place = Affine::translate(c.x, c.y) * Affine::rotate(c.degrees);
      const Size size{(c.part.right - c.part.left) * c.scale, (c.part.bottom - c.part.top) * c.scale};
      const Color tint{200, 255, 128, 180};
      PixelCanvas(plain.view()).map(sprite.view(), c.part, place, size, tint, blend);
      PixelCanvas(trimmed.view()).map(sprite.view(), c.part, place, size, tint, blend, &visible);
      ASSERT_EQ(plain.bytes, trimmed.bytes) << c.what << (blend == PixelBlend::add ? ", added" : "");
    }
  // Nothing visible: nothing drawn.
  Pixels target(20, 20, blue);
  const PixelRect none{};
  PixelCanvas(target.view())
      .map(sprite.view(), {0, 0, 40, 30}, Affine::translate(10, 10), Size{20, 20}, {255, 255, 255, 255},
           PixelBlend::blend, &none);
  EXPECT_EQ(target.count(blue), 400);
}

TEST(PixelCanvas, NothingIsDrawnForTransformsGoneToInfinity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Affine placements[] = {
      {1, 0, 0, 1, nan, 10}, {nan, 0, 0, 1, 10, 10}, {1, 0, 0, 1, inf, 10}, {1, 0, 0, inf, 10, 10},
      {1e30f, 0, 0, 1e30f, 10, 10},
  };
  Pixels source(4, 4, {255, 255, 255, 255});
  for (const Affine& place : placements) {
    Pixels target(20, 20, blue);
    PixelCanvas canvas(target.view());
    canvas.map(source.view(), {0, 0, 4, 4}, place, Size{4, 4}, {255, 255, 255, 255},
               PixelBlend::blend);
    EXPECT_EQ(target.count(blue), 400) << place.a << " " << place.tx;
  }
}

}  // namespace
}  // namespace tiltwick::testing
