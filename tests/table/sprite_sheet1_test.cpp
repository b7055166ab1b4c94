// The banner sheet's frame table and how its sprites come out.
#include "table/sprite_sheet1.h"

#include <gtest/gtest.h>

#include <string>

namespace tiltwick::table::spriteSheet1 {
namespace {

// `number` counts from 1, as getFrameIndex does, which leaves 0 free to mean that no frame has
// that name.
struct ExpectedFrame {
  int number;
  const char* name;
  engine::SheetFrame frame;
};

const ExpectedFrame kExpected[] = {
    {1, "game-over-complete", {2, 312, 404, 88, 49, 17, 500, 160}},
    {2, "game-over-failed", {2, 184, 404, 126, 49, 17, 500, 160}},
    {3, "game-over-new-high-score-text", {2, 56, 404, 126, 49, 16, 500, 160}},
    {4, "main-menu-text", {2, 2, 406, 52, 46, 53, 500, 160}},
};

TEST(SpriteSheet1, DescribesTheBannerPictureAtItsContentSize) {
  const engine::ImageSheet sheet = getSheet();
  EXPECT_EQ(sheet.file, "spriteSheet1.png");
  EXPECT_EQ(sheet.sheetWidth, 512);
  EXPECT_EQ(sheet.sheetHeight, 512);
  EXPECT_EQ(sheet.frames.size(), std::size(kExpected));
}

// Checks the name lookup and the stored frame together, so reordering the frames without
// renumbering the names fails here.
TEST(SpriteSheet1, HoldsEachFrameUnderItsNameAndNumber) {
  const engine::ImageSheet sheet = getSheet();
  ASSERT_EQ(sheet.frames.size(), std::size(kExpected));
  for (const ExpectedFrame& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    ASSERT_EQ(getFrameIndex(expected.name), expected.number);
    // The frame number counts from 1 and the vector from 0, hence the subtraction; the size check
    // above keeps the index in range.
    const engine::SheetFrame& f = sheet.frames[static_cast<std::size_t>(expected.number - 1)];
    const engine::SheetFrame& e = expected.frame;
    EXPECT_EQ(f.x, e.x);
    EXPECT_EQ(f.y, e.y);
    EXPECT_EQ(f.width, e.width);
    EXPECT_EQ(f.height, e.height);
    EXPECT_EQ(f.sourceX, e.sourceX);
    EXPECT_EQ(f.sourceY, e.sourceY);
    EXPECT_EQ(f.sourceWidth, e.sourceWidth);
    EXPECT_EQ(f.sourceHeight, e.sourceHeight);
    // The trimmed pixels lie inside the sheet and inside the untrimmed picture.
    EXPECT_LE(f.x + f.width, sheet.sheetWidth);
    EXPECT_LE(f.y + f.height, sheet.sheetHeight);
    EXPECT_LE(f.sourceX + f.width, f.sourceWidth);
    EXPECT_LE(f.sourceY + f.height, f.sourceHeight);
  }
}

// The trimmed pictures differ in size, for example 404 by 88 against 406 by 52, yet the sprite
// must report the untrimmed 500 by 160.
TEST(SpriteSheet1, EveryBannerSpriteFillsTheSameUntrimmedBox) {
  const engine::ImageSheet sheet = getSheet();
  for (const ExpectedFrame& expected : kExpected) {
    const engine::Sprite sprite(sheet, getFrameIndex(expected.name));
    EXPECT_EQ(sprite.contentSize().width, 500) << expected.name;
    EXPECT_EQ(sprite.contentSize().height, 160) << expected.name;
  }
}

// The lookup is exact: a prefix, another letter case, a trailing space and a frame number given as
// text must all miss.
TEST(SpriteSheet1, AnUnknownNameHasNoFrame) {
  for (const std::string name : {"", "main-menu", "Main-Menu-Text", "main-menu-text ", "1"}) {
    EXPECT_EQ(getFrameIndex(name), 0) << '"' << name << '"';
  }
  // A sprite made from the unknown name's 0 shows nothing.
  EXPECT_EQ(engine::Sprite(getSheet(), getFrameIndex("nope")).contentSize().width, 0);
}

}  // namespace
}  // namespace tiltwick::table::spriteSheet1
