// A picture's visible box: found exactly, and, carried to a shrunk copy, still holding every
// pixel the copy shows.
#include "engine/render/visible_box.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/block_shrink.h"
#include "engine/render/picture_shrink.h"

namespace tiltwick::testing {
namespace {

using engine::PixelRect;
using engine::PixelView;

// Owns its pixels, four bytes each in rows without padding. The vector starts zeroed, so a new
// picture is wholly clear.
struct Picture {
  int width, height;
  std::vector<std::uint8_t> bytes;
  Picture(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 4) {}
  // Points into bytes, so the picture must outlive the view; the last value is the row length in
  // bytes, 40 for a picture ten wide.
  PixelView view() { return {bytes.data(), width, height, width * 4}; }
  // x and y must lie inside the picture. In a 10 × 8 one, (9, 7) starts at byte (7 × 10 + 9) × 4 =
  // 316 and its alpha is byte 319, the last.
  void set(int x, int y, std::uint8_t r, std::uint8_t a) {
    std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = r, p[3] = a;
  }
};

bool same(PixelRect a, PixelRect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool holds(PixelRect outer, PixelRect inner) {
  // An empty box is held wherever it lies: a small blob may fade out of a copy altogether, and
  // then there is nothing to hold.
  if (inner.width <= 0 || inner.height <= 0) return true;
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(VisibleBox, IsTheBoxAroundEveryPixelThatIsNotClear) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> pixels;  // x, y, red, alpha
    PixelRect expected;
  };
  // Edges are inclusive pixels turned into sizes: "two apart" spans x 2 to 6 and y 1 to 5, hence 5
  // × 5. The faint pixel has red 0 and alpha 1, so alpha alone must make it count.
  const Case cases[] = {
      {"all clear", {}, {0, 0, 0, 0}},
      {"one faint pixel in a corner", {{9, 7, 0, 1}}, {9, 7, 1, 1}},
      {"two apart", {{2, 5, 10, 10}, {6, 1, 255, 255}}, {2, 1, 5, 5}},
      {"every edge", {{0, 3, 1, 1}, {9, 3, 1, 1}, {4, 0, 1, 1}, {4, 7, 1, 1}}, {0, 0, 10, 8}},
  };
  for (const Case& c : cases) {
    Picture picture(10, 8);
    for (const auto& p : c.pixels)
      picture.set(p[0], p[1], static_cast<std::uint8_t>(p[2]), static_cast<std::uint8_t>(p[3]));
    const PixelRect box = engine::visibleBox(picture.view());
    EXPECT_TRUE(same(box, c.expected)) << c.what << ": " << box.x << "," << box.y << " " << box.width
                                       << "x" << box.height;
  }
}

TEST(VisibleBox, AShrunkCopyShowsNothingOutsideTheCarriedBox) {
  // Blobs near each edge and in the middle, at many shrinks, by blocks and by pixman's filters:
  // whatever the copy shows lies inside the box carried over from the picture.
  const PixelRect blobs[] = {{0, 0, 1, 1}, {61, 3, 3, 2}, {20, 40, 5, 8}, {31, 17, 1, 1}, {5, 46, 2, 2}};
  for (const PixelRect& blob : blobs) {
    Picture picture(64, 48);
    for (int y = blob.y; y < blob.y + blob.height; ++y)
      for (int x = blob.x; x < blob.x + blob.width; ++x) picture.set(x, y, 200, 255);
    const PixelRect box = engine::visibleBox(picture.view());
    // Each factor divides both 64 and 48, so the blocks come out whole, down to a 4 × 3 copy at
    // 16.
    for (const int factor : {2, 4, 8, 16}) {
      Picture copy(64 / factor, 48 / factor);
      ASSERT_TRUE(engine::shrinkByBlocks(picture.view(), copy.view()));
      const PixelRect carried = engine::shrunkBox(box, {0, 0, 64, 48}, copy.width, copy.height);
      EXPECT_TRUE(holds(carried, engine::visibleBox(copy.view())))
          << "blob at " << blob.x << "," << blob.y << " shrunk by " << factor;
      // Without this a carried box larger than the copy would pass the check above.
      EXPECT_TRUE(holds({0, 0, copy.width, copy.height}, carried));
    }
    // pixman works on picture.bytes in place, so the picture must outlive the image. In this
    // format alpha is the top byte of a 32-bit word, which is byte 3, where set() puts it, on a
    // little-endian machine.
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, 64, 48,
                                                     reinterpret_cast<std::uint32_t*>(picture.bytes.data()), 64 * 4);
    ASSERT_NE(image, nullptr);
    // None of these divides both sides evenly: 64 to 50 is a step of 1.28 pixels, so copy pixels
    // straddle the picture's and a blob can spread into neighbours.
    const std::array<int, 2> sizes[] = {{50, 40}, {33, 25}, {21, 17}, {10, 7}, {3, 2}};
    for (const auto& [width, height] : sizes) {
      pixman_image_t* copy = engine::shrinkPicture(image, {0, 0, 64, 48}, {"blobs.png", {0, 0, 64, 48}, width, height});
      ASSERT_NE(copy, nullptr);
      const PixelRect carried = engine::shrunkBox(box, {0, 0, 64, 48}, width, height);
      EXPECT_TRUE(holds(carried, engine::visibleBox(engine::viewOf(copy))))
          << "blob at " << blob.x << "," << blob.y << " filtered to " << width << "x" << height;
      pixman_image_unref(copy);
    }
    pixman_image_unref(image);
  }
}

TEST(VisibleBox, RunsCoverEveryShowingPixelAndNothingTwice) {
  // A frame-shaped picture with specks in its clear middle, tiled unevenly at its right and
  // bottom: every pixel that shows falls in exactly one visited box of the area asked for.
  Picture picture(150, 110);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 150; ++x)
      if (x < 9 || x >= 141 || y < 5 || y >= 104 || (x == 70 && y == 50) || (x == 33 && y == 90))
        picture.set(x, y, 200, 255);
  // 150 is 9 × 16 + 6 and 110 is 6 × 16 + 14, which leaves the last column and row of tiles
  // partial.
  const engine::VisibleRuns runs = engine::visibleRuns(picture.view(), 16);
  // The whole picture; a part whose edges fall inside tiles and which holds only the speck at (70,
  // 50); and the bottom right corner, ending on the picture's own edges.
  const PixelRect areas[] = {{0, 0, 150, 110}, {20, 13, 100, 70}, {140, 100, 10, 10}};
  for (const PixelRect& area : areas) {
    std::vector<int> covered(150 * 110, 0);
    int boxes = 0;
    engine::forEachVisible(runs, area, [&](PixelRect box) {
      ++boxes;
      EXPECT_TRUE(holds(area, box)) << box.x << "," << box.y;
      for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) ++covered[y * 150 + x];
    });
    for (int y = area.y; y < area.y + area.height; ++y)
      for (int x = area.x; x < area.x + area.width; ++x) {
        // A clear pixel may be visited once, since boxes can be coarser than the pixels that show,
        // but overlapping boxes fail here.
        ASSERT_LE(covered[y * 150 + x], 1) << x << "," << y;
        if (picture.bytes[(y * 150 + x) * 4 + 3] != 0) {
          ASSERT_EQ(covered[y * 150 + x], 1) << x << "," << y;
        }
      }
    EXPECT_GT(boxes, 0);
  }
  // The middle is passed over: far fewer pixels visited than the area holds.
  int visited = 0;
  engine::forEachVisible(runs, {0, 0, 150, 110}, [&](PixelRect box) { visited += box.width * box.height; });
  // Whole 16-pixel tiles wherever something shows would come to 8052 pixels, just under this limit
  // of 8250; the pixels that show number 3434.
  EXPECT_LT(visited, 150 * 110 / 2);
}

}  // namespace
}  // namespace tiltwick::testing
