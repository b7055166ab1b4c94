/*
 * Draws labels in white on black through the headless target and judges them by the pixels that
 * come out lit. A test adds a label to the root, places it and draws, and only then reads its
 * content size or looks for lit pixels, which the helpers give in content units. The font is
 * copied into each test's own asset folder during set-up, after the base fixture has made the
 * target. The last test leaves the target aside and asks a text cache for lines directly, with a
 * renderer and font of its own.
 */
#include <SDL_ttf.h>

#include "engine/display/shapes.h"
#include "engine/render/text_cache.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Text;
using engine::TextAlign;

// The build copies the game's font into its asset folder; the system's copy stands in without it.
std::filesystem::path fontSource() {
  const std::filesystem::path built = std::filesystem::path(TILTWICK_ASSET_DIR) / "DroidSans-Bold.ttf";
  if (std::filesystem::exists(built)) return built;
  return "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
}

class TextRender : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    std::error_code ec;
    // Whichever source was found, the copy takes this one name, since a label's font name is
    // looked up in the asset folder with ".ttf" added. A failed copy lands in `ec` instead of
    // throwing, so the assertion can name the source.
    std::filesystem::copy_file(fontSource(), folder.path() / "DroidSans-Bold.ttf", ec);
    ASSERT_FALSE(ec) << "no font at " << fontSource() << ": " << ec.message();
  }

  Text* addText(const std::string& text, float size) {
    Text* label = root.add<Text>(text, "DroidSans-Bold", size);
    // Both pixel helpers read the red channel alone, so the text needs a colour with plenty of
    // red.
    label->setColor(white);
    return label;
  }

  // Pixels lit (not the black background) in the content box x0..x1, y0..y1.
  int litPixels(float x0, float y0, float x1, float y1) const {
    int lit = 0;
    // Steps are one content unit, which is one pixel at scale 1; the far edges are left out. Edge
    // pixels of a glyph at 100 or below count as dark.
    for (float y = y0; y < y1; ++y)
      for (float x = x0; x < x1; ++x)
        if (at(x, y).r > 100) ++lit;
    return lit;
  }

  // The content box around every lit pixel.
  engine::ContentRect litBounds() const {
    // The bounds start inside out, so the first lit pixel sets all four. If nothing is lit, the
    // width and height come out hugely negative.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int py = 0; py < target->pixelHeight(); ++py) {
      for (int px = 0; px < target->pixelWidth(); ++px) {
        if (target->readPixel(px, py).r <= 100) continue;
        // Pixel centres are measured, so at scale 1 a run of ten lit columns gives a width of 9.
        const engine::Point p = target->letterbox().toContent({px + 0.5f, py + 0.5f});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// Wrapped without a box: the lines are centred on the text's x, the block on its y.
TEST_F(TextRender, WrappedTextBreaksAtSpacesWithItsLinesCentredAndTheBlockCentred) {
  Text* label = addText("wide wide wide wide", 40);
  label->setPosition(300, 500);
  label->setWrapWidth(260);
  draw(black);
  const engine::ContentRect lit = litBounds();
  EXPECT_GT(lit.height, 70);   // two lines of 40
  EXPECT_LE(lit.width, 262);   // none wider than the width
  EXPECT_NEAR(lit.x + lit.width / 2, 300, 4);
  EXPECT_NEAR(lit.y + lit.height / 2, 500, 8);
  // The size reports the wrap width itself, not the width of the longest line.
  EXPECT_EQ(label->contentSize().width, 260);
}

// Which of three windows, at the box's left end, middle and right end, should hold lit pixels.
struct AlignCase {
  TextAlign align;
  bool leftLit, middleLit, rightLit;
};

TEST_F(TextRender, AlignsInsideItsBox) {
  const AlignCase cases[] = {{TextAlign::left, true, false, false},
                             {TextAlign::center, false, true, false},
                             {TextAlign::right, false, false, true}};
  for (const AlignCase& c : cases) {
    root.clear();
    Text* label = addText("Hi", 40);
    label->setBox(450, 80);  // x 75..525, y 260..340
    label->setAlign(c.align);
    label->setPosition(300, 300);
    draw(black);
    SCOPED_TRACE(static_cast<int>(c.align));
    // The windows are 100 wide with gaps of 75 between them, so text in the wrong place lights the
    // wrong window or none.
    EXPECT_EQ(litPixels(75, 260, 175, 340) > 0, c.leftLit);
    EXPECT_EQ(litPixels(250, 260, 350, 340) > 0, c.middleLit);
    EXPECT_EQ(litPixels(425, 260, 525, 340) > 0, c.rightLit);
    EXPECT_EQ(litPixels(60, 240, 540, 260), 0);  // nothing above the box's top
  }
  EXPECT_TRUE(target->missingAssets().empty());
}

TEST_F(TextRender, FirstLineStartsAtTheBoxTop) {
  Text* label = addText("TOP", 40);
  label->setBox(400, 200);  // top at 200
  label->setPosition(300, 300);
  draw(black);
  const engine::ContentRect lit = litBounds();
  EXPECT_GE(lit.y, 200);
  EXPECT_LT(lit.y, 200 + 20);  // capitals start a little below the line's top
  // Text centred in the box would lie around y 300, well past this limit.
  EXPECT_LT(lit.y + lit.height, 200 + 45);
}

TEST_F(TextRender, WithoutABoxItIsCentredOnItsPosition) {
  Text* label = addText("CENTRE", 30);
  label->setPosition(300, 500);
  draw(black);
  const engine::ContentRect lit = litBounds();
  EXPECT_NEAR(lit.x + lit.width / 2, 300, 3);
  EXPECT_NEAR(lit.y + lit.height / 2, 500, 6);
  const engine::Size measured = label->contentSize();
  EXPECT_NEAR(measured.width, lit.width, 6);
  // The height is that of a whole line, 27 to 54 here, so it is not compared with the lit height
  // of the capitals.
  EXPECT_GT(measured.height, 30 * 0.9f);
  EXPECT_LT(measured.height, 30 * 1.8f);
}

TEST_F(TextRender, NewlinesMakeLinesAndTheSizeCountsThem) {
  Text* one = addText("Line", 30);
  one->setPosition(150, 300);
  Text* two = addText("Line\nLine", 30);
  two->setPosition(450, 300);
  draw(black);
  EXPECT_NEAR(two->contentSize().width, one->contentSize().width, 0.5f);
  EXPECT_GT(two->contentSize().height, 1.6f * one->contentSize().height);
  // Both lines are drawn, one above the other.
  EXPECT_GT(litPixels(400, 300 - two->contentSize().height / 2, 500, 300), 0);
  // The block is centred on y 300, so each half must hold one of the two lines.
  EXPECT_GT(litPixels(400, 300, 500, 300 + two->contentSize().height / 2), 0);
}

TEST_F(TextRender, SizeIsInPointsWhateverThePixelScale) {
  Text* label = addText("Measure me", 24);
  label->setPosition(300, 300);
  draw(black);
  const engine::Size atOne = label->contentSize();
  // The label stays in the root and is measured again by the new target. A size left in pixels
  // would come out about twice as wide, far outside the tolerance of 3.
  makeTarget(2);
  draw(black);
  const engine::Size atTwo = label->contentSize();
  EXPECT_GT(atOne.width, 50);
  EXPECT_NEAR(atTwo.width, atOne.width, 3);
  EXPECT_NEAR(atTwo.height, atOne.height, 2);
}

TEST_F(TextRender, MissingFontIsReportedAndDrawsNothing) {
  Text* label = root.add<Text>("Hello", "NoSuchFont", 30);
  label->setColor(white);
  label->setPosition(300, 300);
  draw(black);
  // The second frame shows that a missing font is listed and logged once, not on each draw.
  draw(black);
  ASSERT_EQ(target->missingAssets().size(), 1u);
  EXPECT_EQ(target->missingAssets().front().file, "NoSuchFont.ttf");
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(litPixels(200, 250, 400, 350), 0);
}

TEST_F(TextRender, CacheKeepsLinesAndStaysWithinItsBound) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  TTF_Font* font = TTF_OpenFont((folder.path() / "DroidSans-Bold.ttf").c_str(), 20);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  {
    // The inner block ends the cache before the font and renderer it works with are freed.
    engine::TextCache cache(renderer, 3);
    SDL_Texture* first = cache.line(font, "DroidSans-Bold", 20, "one", white).texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.line(font, "DroidSans-Bold", 20, "one", white).texture, first);
    EXPECT_NE(cache.line(font, "DroidSans-Bold", 20, "one", red).texture, first);
    // With the white and red "one", these make six different lines through a cache bounded at
    // three. `first` may be gone after this, so it is not used again.
    for (const char* word : {"two", "three", "four", "five"})
      EXPECT_NE(cache.line(font, "DroidSans-Bold", 20, word, white).texture, nullptr);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.line(font, "DroidSans-Bold", 20, "", white).texture, nullptr);
  }
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace tiltwick::testing
