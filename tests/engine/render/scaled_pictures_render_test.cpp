// Pictures drawn smaller than their pixels come, from their second frame on, from copies shrunk
// once; they must look as the first (filtered on the fly) frame did.
#include <algorithm>

#include "engine/display/shapes.h"
#include "engine/render/picture_placement.h"
#include "engine/render/scaled_picture_cache.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Image;

class ScaledPicturesRender : public RenderFixture {
 protected:
  // A smooth two-way ramp with a see-through left quarter.
  void writeRamp(const std::string& name, int width, int height) {
    writeTestPng(folder.path() / name, width, height, [width, height](int x, int y) {
      return Color{static_cast<Uint8>(255 * x / (width - 1)), static_cast<Uint8>(255 * y / (height - 1)),
                   128, static_cast<Uint8>(x < width / 4 ? 0 : 255)};
    });
  }

  std::vector<Color> pixels(int x0, int y0, int x1, int y1) const {
    std::vector<Color> out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) out.push_back(target->readPixel(x, y));
    return out;
  }

  const auto& cache() { return target->painter().shrunkCopies(); }
};

TEST_F(ScaledPicturesRender, ShrunkCopyDrawsWhatTheFirstFrameDrew) {
  writeRamp("ramp.png", 160, 120);
  struct Case {
    float width, height, x, y;
    Color tint;
    float alpha;
    // Shrunk by more than half, the copy averages every picture pixel under each of its pixels
    // while the first frame's linear filter reads a few: they part only in the column where the
    // see-through quarter ends.
    bool edgeColumnDiffers;
  };
  const Case cases[] = {
      {80, 60, 100, 100, white, 1, false},         // half size, as every 2x picture is drawn
      {40, 30, 300.5f, 200.25f, white, 1, true},  // a quarter, off the pixel grid
      {53, 37, 200, 400, white, 1, true},         // an uneven ratio
      {80, 60, 400, 600, red, 0.5f, false},       // tinted and faint
  };
  for (const Case& c : cases) {
    root.clear();
    makeTarget(1);
    Image* image = root.add<Image>("ramp.png", c.width, c.height);
    image->setPosition(c.x, c.y);
    image->tint = c.tint;
    image->setAlpha(c.alpha);
    const engine::Point centre = target->letterbox().toPixels({c.x, c.y});
    const int x0 = static_cast<int>(centre.x - c.width / 2) - 2, x1 = static_cast<int>(centre.x + c.width / 2) + 2;
    const int y0 = static_cast<int>(centre.y - c.height / 2) - 2, y1 = static_cast<int>(centre.y + c.height / 2) + 2;

    draw(blue);
    EXPECT_EQ(cache().copies(), 0u) << "a size seen once is drawn directly";
    const std::vector<Color> first = pixels(x0, y0, x1, y1);
    draw(blue);
    EXPECT_EQ(cache().copies(), 1u);
    const std::vector<Color> second = pixels(x0, y0, x1, y1);

    ASSERT_EQ(first.size(), second.size());
    int worst = 0;
    engine::PixelRect box;
    ASSERT_TRUE(engine::wholePixelBox(target->letterbox().contentToPixels() *
                                          engine::Affine::translate(c.x, c.y),
                                      {c.width, c.height}, box));
    const int edgeColumn = box.x + static_cast<int>(box.width / 4.0f) - x0;
    for (std::size_t i = 0; i < first.size(); ++i) {
      const int column = static_cast<int>(i % static_cast<std::size_t>(x1 - x0));
      if (c.edgeColumnDiffers && std::abs(column - edgeColumn) <= 1) continue;
      worst = std::max({worst, std::abs(first[i].r - second[i].r), std::abs(first[i].g - second[i].g),
                        std::abs(first[i].b - second[i].b)});
    }
    EXPECT_LE(worst, 4) << c.width << " x " << c.height;
  }
}

// A half or a quarter is begun on another thread at its first sighting and taken at its second;
// other ratios are made on the frame that needs them. The frames show the same either way.
TEST_F(ScaledPicturesRender, CopiesAreBegunAtTheFirstSightingAndTakenAtTheSecond) {
  writeRamp("ramp.png", 160, 120);
  struct Case {
    const char* what;
    float width, height;
  };
  // Block means, and pixman's filter for a size the blocks cannot make.
  const Case cases[] = {{"half", 80, 60}, {"quarter", 40, 30}, {"uneven", 53, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root.clear();
    makeTarget(1);
    root.add<Image>("ramp.png", c.width, c.height)->setPosition(200, 200);
    draw(blue);
    EXPECT_EQ(target->painter().copiesBegun().pending(), 1u);
    EXPECT_EQ(cache().copiesMade(), 0u);
    draw(blue);
    const std::vector<Color> second = pixels(100, 100, 300, 300);
    EXPECT_EQ(target->painter().copiesBegun().pending(), 0u);
    EXPECT_EQ(cache().copiesMade(), 1u);
    draw(blue);
    const std::vector<Color> third = pixels(100, 100, 300, 300);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), third.begin(), third.end(), [](Color a, Color b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }));
  }
  // A target let go while its copies are still being made waits for them and leaks none.
  root.clear();
  makeTarget(1);
  root.add<Image>("ramp.png", 80, 60)->setPosition(200, 200);
  draw(blue);
  target.reset();
}

TEST_F(ScaledPicturesRender, ShrunkCopyKeepsTheBoxEdgesAndSeeThroughParts) {
  writeTestPng(folder.path() / "halves@2x.png", 40, 40,
               [](int x, int) { return x < 20 ? Color{0, 0, 0, 0} : red; });
  Image* image = root.add<Image>("halves@2x.png", 20, 20);
  image->setPosition(100, 100);  // content 90..110 both ways
  draw(green);
  draw(green);
  ASSERT_EQ(cache().copies(), 1u);

  EXPECT_TRUE(sameColor(at(92, 100), green));  // the clear half shows what lies beneath
  EXPECT_TRUE(sameColor(at(109.8f, 90.2f), red));
  EXPECT_TRUE(sameColor(at(109.8f, 109.8f), red));
  EXPECT_TRUE(sameColor(at(110.5f, 100), green));
  EXPECT_TRUE(sameColor(at(105, 89.5f), green));
  EXPECT_TRUE(sameColor(at(105, 110.5f), green));
}

TEST_F(ScaledPicturesRender, OpaquePictureCoversAndFaintOneStillBlends) {
  writeTestPng(folder.path() / "solid.png", 64, 64, [](int, int) { return red; });
  root.add<Image>("solid.png", 32, 32)->setPosition(100, 100);
  Image* faint = root.add<Image>("solid.png", 32, 32);
  faint->setPosition(200, 100);
  faint->setAlpha(0.5f);
  for (int frame = 0; frame < 2; ++frame) {
    draw(blue);
    EXPECT_TRUE(sameColor(at(100, 100), red)) << frame;
    EXPECT_TRUE(sameColor(at(200, 100), Color{128, 0, 127, 255})) << frame;
  }
}

TEST_F(ScaledPicturesRender, PictureResizedOnEveryFrameMakesNoCopies) {
  writeRamp("ramp.png", 160, 120);
  Image* image = root.add<Image>("ramp.png", 40, 30);
  image->setPosition(300, 300);
  for (int frame = 0; frame < 12; ++frame) {
    image->setScale(1 + frame * 0.1f, 1 + frame * 0.1f);
    draw(black);
  }
  EXPECT_EQ(cache().copiesMade(), 0u);
}

TEST_F(ScaledPicturesRender, TurnedOrEnlargedPicturesAreNotCopied) {
  writeRamp("ramp.png", 160, 120);
  Image* turned = root.add<Image>("ramp.png", 80, 60);
  turned->setPosition(200, 200);
  turned->setRotation(30);
  root.add<Image>("ramp.png", 320, 240)->setPosition(300, 600);
  draw(black);
  draw(black);
  EXPECT_EQ(cache().copiesMade(), 0u);
}

TEST_F(ScaledPicturesRender, TurnedPictureFarSmallerThanItsPixelsKeepsItsThinLines) {
  // One bright line a pixel wide down a dark 512-pixel picture, drawn turned at a thirteenth of
  // its size: once the halved copies exist, the line shows in every row it crosses.
  writeTestPng(folder.path() / "line.png", 512, 512,
               [](int x, int) { return x == 255 ? white : black; });
  Image* image = root.add<Image>("line.png", 40, 40);
  image->setPosition(200, 200);
  image->setRotation(3);
  for (int frame = 0; frame < 8; ++frame) draw(blue);
  int dark = 0;
  for (float y = 186; y <= 214; y += 1) {
    int brightest = 0;
    for (float x = 190; x <= 210; x += 1) brightest = std::max<int>(brightest, at(x, y).r);
    dark += brightest < 4;
  }
  EXPECT_EQ(dark, 0) << "rows where the line vanished";
}

// The cache on its own: a size becomes a copy on its second request; copies and pixels stay
// within their limits, the least recently used going first.
class ScaledPictureCacheLimits : public RenderFixture {
 protected:
  SDL_Texture* picture() {
    writeRamp("ramp.png");
    pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(pixels);
    textures = std::make_unique<engine::AssetLibrary>(renderer, folder.path());
    return textures->texture("ramp.png");
  }
  void TearDown() override {
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (pixels) SDL_FreeSurface(pixels);
    RenderFixture::TearDown();
  }
  void writeRamp(const std::string& name) {
    writeTestPng(folder.path() / name, 100, 100, [](int x, int y) {
      return Color{static_cast<Uint8>(x * 2), static_cast<Uint8>(y * 2), 0, 255};
    });
  }
  static engine::ScaledPictureKey key(int size) { return {"ramp.png", {0, 0, 100, 100}, size, size}; }

  SDL_Surface* pixels = nullptr;
  SDL_Renderer* renderer = nullptr;  // SDL's software renderer, drawing into `pixels`
  std::unique_ptr<engine::AssetLibrary> textures;  // the ramp as an SDL texture
};

TEST_F(ScaledPictureCacheLimits, StaysWithinItsCopyAndPixelLimits) {
  SDL_Texture* source = picture();
  ASSERT_NE(source, nullptr);
  engine::ScaledPictureCache cache(renderer, {3, 2000, 64});
  EXPECT_EQ(cache.find(key(10), source), nullptr);
  SDL_Texture* ten = cache.find(key(10), source);
  ASSERT_NE(ten, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(ten, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 10);

  for (int size = 11; size <= 20; ++size) {
    cache.find(key(size), source);
    cache.find(key(size), source);
    cache.find(key(10), source);  // kept in use, so never the least recent
    EXPECT_LE(cache.copies(), 3u);
    EXPECT_LE(cache.pixels(), 2000);
  }
  EXPECT_EQ(cache.find(key(10), source), ten);
  EXPECT_EQ(cache.copiesMade(), 11u);
  // Larger than the whole pixel allowance: never kept, however often asked.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.find(key(50), source), nullptr);
}

TEST_F(ScaledPictureCacheLimits, ForgetsSightingsBeyondItsLimit) {
  SDL_Texture* source = picture();
  engine::ScaledPictureCache cache(renderer, {8, 100000, 4});
  for (int size = 1; size <= 40; ++size) EXPECT_EQ(cache.find(key(size), source), nullptr);
  EXPECT_EQ(cache.copies(), 0u);
  cache.find(key(40), source);
  EXPECT_EQ(cache.copies(), 1u) << "the latest sighting is remembered";
}

}  // namespace
}  // namespace tiltwick::testing
