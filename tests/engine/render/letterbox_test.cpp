/*
 * Checks the mapping between content points, target pixels and window points. The content area of
 * 600 × 1024 is scaled by the smaller of the two ratios and centred; the bleed around it reaches
 * 84 further at each side and 56 above and below, 768 × 1136 in all. Expected values are worked
 * out by hand or by mapping a point forth and back.
 */
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

#include <limits>

namespace tiltwick::engine {
namespace {

// The scale is in pixels per content point; the offsets are the pixels left of and above the
// content area.
struct LetterboxCase {
  const char* name;
  int pixelWidth, pixelHeight;
  float scale, offsetX, offsetY;
};

// For 1920 × 1080 the height decides: 1080 / 1024 is about 1.055, against 3.2 for the width. The
// content is then about 632.8 pixels wide, leaving 643.6 on each side.
TEST(Letterbox, FitsTheContentAreaUniformlyAndCentresIt) {
  const LetterboxCase cases[] = {
      {"exact", 600, 1024, 1, 0, 0},
      {"wider", 1200, 1024, 1, 300, 0},
      {"taller", 600, 2048, 1, 0, 512},
      {"half size", 300, 512, 0.5f, 0, 0},
      {"landscape", 1920, 1080, 1080 / 1024.0f, (1920 - 600 * 1080 / 1024.0f) / 2, 0},
      {"high-DPI phone", 1170, 2532, 1170 / 600.0f, 0, (2532 - 1024 * 1170 / 600.0f) / 2},
  };
  for (const LetterboxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box = computeLetterbox(c.pixelWidth, c.pixelHeight);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);
    const Point corner = box.toPixels({600, 1024});
    EXPECT_NEAR(box.toContent(corner).x, 600, 1e-3);
    EXPECT_NEAR(box.toContent(corner).y, 1024, 1e-3);
  }
}

// The visible size is the target's size divided by the scale. For 1125 × 2436 the scale is 1.875,
// so 1299.2 points show in height; the 275.2 beyond 1024 are split evenly, which puts the top at
// -137.6.
TEST(Letterbox, VisibleContentIsTheWholeTargetInContentPoints) {
  const struct {
    const char* name;
    int pixelWidth, pixelHeight;
    ContentRect visible;
  } cases[] = {
      {"wide: bands beside the content", 1200, 1024, {-300, 0, 1200, 1024}},
      {"slightly tall: part of the bleed above and below", 600, 1100, {0, -38, 600, 1100}},
      {"tall phone: bands beyond the bleed", 1125, 2436, {0, -137.6f, 600, 1299.2f}},
      {"tablet: the bleed's width exactly", 1536, 2048, {-84, 0, 768, 1024}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ContentRect visible = computeLetterbox(c.pixelWidth, c.pixelHeight).visibleContent();
    EXPECT_NEAR(visible.x, c.visible.x, 1e-3);
    EXPECT_NEAR(visible.y, c.visible.y, 1e-3);
    EXPECT_NEAR(visible.width, c.visible.width, 1e-3);
    EXPECT_NEAR(visible.height, c.visible.height, 1e-3);
  }
}

TEST(Letterbox, BleedViewPutsTheBleedCornerAtTheOrigin) {
  const Letterbox one = bleedLetterbox(1);
  EXPECT_EQ(one.pixelWidth, 768);
  EXPECT_EQ(one.pixelHeight, 1136);
  EXPECT_FLOAT_EQ(one.toPixels({-84, -56}).x, 0);
  EXPECT_FLOAT_EQ(one.toPixels({-84, -56}).y, 0);
  const Letterbox two = bleedLetterbox(2);
  EXPECT_EQ(two.pixelWidth, 1536);
  // (300 + 84) × 2 is 768 and (512 + 56) × 2 is 1136, the middle of the doubled target.
  EXPECT_FLOAT_EQ(two.toPixels({300, 512}).x, 768);
  EXPECT_FLOAT_EQ(two.toPixels({300, 512}).y, 1136);
}

TEST(Letterbox, WindowPointsMapBackToTheSameContentPoint) {
  struct WindowCase {
    const char* name;
    int windowWidth, windowHeight, pixelWidth, pixelHeight;
  };
  const WindowCase cases[] = {
      {"plain", 450, 768, 450, 768},
      {"high-DPI doubled", 450, 768, 900, 1536},
      {"wide high-DPI", 1280, 720, 2560, 1440},
      {"tall", 400, 1000, 400, 1000},
  };
  // The last point lies outside the content area: such points must map back as they are, not be
  // clamped to the edge.
  const Point content[] = {{0, 0}, {300, 512}, {123.5f, 987.25f}, {-40, 1060}};
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box = computeLetterbox(c.pixelWidth, c.pixelHeight);
    // The width alone gives the ratio, which works because each case has the same ratio in height.
    const float pixelsPerUnit = static_cast<float>(c.pixelWidth) / c.windowWidth;
    for (const Point p : content) {
      const Point pixel = box.toPixels(p);
      const Point window{pixel.x / pixelsPerUnit, pixel.y / pixelsPerUnit};
      const Point back = windowPointToContent(window, c.windowWidth, c.windowHeight,
                                              c.pixelWidth, c.pixelHeight);
      EXPECT_NEAR(back.x, p.x, 1e-2);
      EXPECT_NEAR(back.y, p.y, 1e-2);
    }
  }
  // The window's centre is the content's centre however it is shaped.
  const Point centre = windowPointToContent({640, 360}, 1280, 720, 2560, 1440);
  EXPECT_NEAR(centre.x, 300, 1e-3);
  EXPECT_NEAR(centre.y, 512, 1e-3);
}

// A point that has no place in the content comes back non-finite, so callers can test it with
// isFinite. 3e38 still fits a float, but doubled to pixels it passes the largest one, about
// 3.4e38.
TEST(Letterbox, WindowPointsThatCannotBeContentAreNowhere) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    Point window;
    int windowWidth, windowHeight, pixelWidth, pixelHeight;
  } cases[] = {
      {"NaN point", {nan, 100}, 450, 768, 450, 768},
      {"infinite point", {10, -inf}, 450, 768, 450, 768},
      {"beyond a float once scaled", {3e38f, 10}, 450, 768, 900, 1536},
      {"no drawable area", {10, 10}, 450, 768, 0, 0},
      {"no window area", {10, 10}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(isFinite(windowPointToContent(c.window, c.windowWidth, c.windowHeight,
                                               c.pixelWidth, c.pixelHeight)));
  }
}

}  // namespace
}  // namespace tiltwick::engine
