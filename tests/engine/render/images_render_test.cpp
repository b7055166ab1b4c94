/*
 * Draws pictures and sprites into an offscreen target, reads single pixels back to check
 * placement, tint, blend and missing-picture reports, then saves screenshots and checks what they
 * may replace. Tests write their own pictures into a temporary folder, add objects to the root and
 * draw before reading. Positions are mostly given in content points, while a saved picture is
 * addressed in pixels that start at the bleed's corner, 84 left of and 56 above the content's
 * origin.
 */
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "engine/display/shapes.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Blend;
using engine::Image;
using engine::ImageSheet;
using engine::Sprite;

class ImagesRender : public RenderFixture {
 protected:
  // A picture of four quadrants: red, green / blue, white.
  void writeQuadrants(const std::string& name, int size) {
    writeTestPng(folder.path() / name, size, size, [size](int x, int y) {
      const bool right = x >= size / 2, bottom = y >= size / 2;
      if (!bottom) return right ? green : red;
      return right ? white : blue;
    });
  }
};

// At one pixel a unit, 90.2 and 109.8 fall in the first and last pixel of the box, and 89.5 and
// 110.5 in the pixels just outside it. A picture drawn half a pixel off or at its 40-pixel size
// would miss one of these.
TEST_F(ImagesRender, DoubleSizeTextureFillsItsBoxExactly) {
  writeQuadrants("quadrants@2x.png", 40);
  Image* image = root.add<Image>("quadrants@2x.png", 20, 20);
  image->setPosition(100, 100);  // the box covers content 90..110 both ways
  draw(black);

  EXPECT_TRUE(sameColor(at(90.2f, 90.2f), red));
  EXPECT_TRUE(sameColor(at(109.8f, 90.2f), green));
  EXPECT_TRUE(sameColor(at(90.2f, 109.8f), blue));
  EXPECT_TRUE(sameColor(at(109.8f, 109.8f), white));
  EXPECT_TRUE(sameColor(at(89.5f, 100), black));
  EXPECT_TRUE(sameColor(at(110.5f, 100), black));
  EXPECT_TRUE(sameColor(at(100, 89.5f), black));
  EXPECT_TRUE(sameColor(at(100, 110.5f), black));
  EXPECT_TRUE(target->missingAssets().empty());
}

// All four share one texture, so a tint, blend or alpha left over from one draw would show in the
// next. Over blue, the added red gives (255, 0, 255); the faint white gives 255 × 0.5, rounded to
// 128, in red and green, while blue stays full.
TEST_F(ImagesRender, TintMultipliesAndBlendIsSetForEachDraw) {
  writeTestPng(folder.path() / "white.png", 8, 8, [](int, int) { return white; });
  Image* tinted = root.add<Image>("white.png", 40, 40);
  tinted->tint = Color{255, 0, 0, 255};
  tinted->setPosition(100, 100);
  Image* added = root.add<Image>("white.png", 40, 40);
  added->tint = Color{255, 0, 0, 255};
  added->blend = Blend::additive;
  added->setPosition(200, 100);
  Image* plain = root.add<Image>("white.png", 40, 40);  // the same texture, drawn normally after
  plain->setPosition(300, 100);
  Image* faint = root.add<Image>("white.png", 40, 40);
  faint->setAlpha(0.5f);
  faint->setPosition(400, 100);
  draw(blue);

  EXPECT_TRUE(sameColor(at(100, 100), red));
  EXPECT_TRUE(sameColor(at(200, 100), Color{255, 0, 255, 255}));
  EXPECT_TRUE(sameColor(at(300, 100), white));
  EXPECT_TRUE(sameColor(at(400, 100), Color{128, 128, 255, 255}));
}

TEST_F(ImagesRender, SpriteShowsItsRegionOfADoubleSizeSheet) {
  // Declared 20 × 10 units; its texture is 40 × 20 pixels: red left half, blue right half.
  writeTestPng(folder.path() / "sheet.png", 40, 20, [](int x, int) { return x < 20 ? red : blue; });
  // Regions are given in declared units, not texture pixels: the second starts at 10, which is
  // pixel 20 of the texture. Sprites count their regions from 1.
  const ImageSheet sheet{"sheet.png", 20, 10, {{0, 0, 10, 10, 0, 0, 10, 10}, {10, 0, 10, 10, 0, 0, 10, 10}}};
  Sprite* left = root.add<Sprite>(sheet, 1);
  left->setPosition(100, 300);
  left->setScale(4, 4);
  Sprite* right = root.add<Sprite>(sheet, 2);
  right->setPosition(300, 300);
  right->setScale(4, 4);
  draw(black);

  // Scaled by 4, each sprite covers 20 units either side of its centre. A sample at 18 lies half a
  // declared unit from the edge, one texture pixel, close enough to catch the neighbouring
  // region's colour leaking in.
  for (float dx : {-18.0f, 0.0f, 18.0f}) {
    for (float dy : {-18.0f, 0.0f, 18.0f}) {
      EXPECT_TRUE(sameColor(at(100 + dx, 300 + dy), red)) << dx << ", " << dy;
      EXPECT_TRUE(sameColor(at(300 + dx, 300 + dy), blue)) << dx << ", " << dy;
    }
  }
  EXPECT_TRUE(sameColor(at(300, 322), black));
}

// Two draws ask for the same missing file, yet the list and the log must each hold one entry.
TEST_F(ImagesRender, MissingPictureIsReportedOnceNamingFileAndFolder) {
  Image* image = root.add<Image>("no-such-picture.png", 40, 40);
  image->setPosition(300, 300);
  draw(black);
  draw(black);

  ASSERT_EQ(target->missingAssets().size(), 1u);
  const engine::MissingAsset& missing = target->missingAssets().front();
  EXPECT_EQ(missing.file, "no-such-picture.png");
  EXPECT_EQ(missing.folder, folder.path());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.front(),
            "missing asset: no-such-picture.png (searched " + folder.path().string() + ")");
  // It shows as a magenta box rather than nothing, so it is seen.
  EXPECT_TRUE(sameColor(at(300, 300), Color{255, 0, 255, 255}));
}

// The first file exists but is no picture, the second path climbs out of the picture folder. Each
// keeps its own reason, and the reports come in the order of drawing.
TEST_F(ImagesRender, UnreadableAndOutsidePicturesAreReportedWithTheirReason) {
  std::ofstream(folder.path() / "broken.png") << "not a picture";
  root.add<Image>("broken.png", 40, 40)->setPosition(100, 100);
  root.add<Image>("../escape.png", 40, 40)->setPosition(200, 100);
  draw(black);

  ASSERT_EQ(target->missingAssets().size(), 2u);
  EXPECT_EQ(target->missingAssets()[0].file, "broken.png");
  EXPECT_NE(target->missingAssets()[0].message().find("cannot be read"), std::string::npos);
  EXPECT_EQ(target->missingAssets()[1].file, "../escape.png");
  EXPECT_NE(target->missingAssets()[1].message().find("refused"), std::string::npos);
}

TEST_F(ImagesRender, ScreenshotIsACompletePngOfTheWholeBleed) {
  engine::Rect* rect = root.add<engine::Rect>(100, 100);
  rect->fill = red;
  rect->setPosition(300, 512);
  draw(blue);
  const std::filesystem::path file = folder.path() / "shots" / "frame.png";
  std::filesystem::create_directory(file.parent_path());
  // The temporary stream closes at the end of this statement, so the old contents are on disk
  // before the screenshot is written.
  std::ofstream(file) << "an older picture";  // a regular file is replaced
  const engine::Status written = target->writePng(file);
  ASSERT_TRUE(written) << written.error();

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 768);
  EXPECT_EQ(loaded->h, 1136);
  // Converted to bytes in red, green, blue, alpha order, whatever layout the loader chose, so the
  // indexing below holds. The result is a separate surface, which is why the loaded one can be
  // freed at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  // Content (300, 512) is pixel (384, 568) in the saved picture. Rows are stepped by the pitch,
  // which may be wider than 768 × 4 bytes.
  const Uint8* centre = pixels + (512 + 56) * rgba->pitch + (300 + 84) * 4;
  EXPECT_TRUE(sameColor(Color{centre[0], centre[1], centre[2], 255}, red));
  EXPECT_TRUE(sameColor(Color{pixels[0], pixels[1], pixels[2], 255}, blue));
  SDL_FreeSurface(rgba);

  // Nothing but the picture is left in its folder.
  int entries = 0;
  // A temporary file left behind by the writing would show up as a second entry.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    EXPECT_EQ(entry.path().filename(), "frame.png");
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// A screenshot path comes from outside: run as root, renaming over /dev/null or a link would
// replace them for the whole machine.
TEST_F(ImagesRender, AScreenshotReplacesNothingButAPictureFileAndMakesNoFolders) {
  draw(black);
  const std::filesystem::path kept = folder.path() / "kept.txt";
  std::ofstream(kept) << "kept";
  // The link points at a file with known contents, so the end of the test can tell whether the
  // link was replaced or written through.
  std::filesystem::create_symlink(kept, folder.path() / "link.png");
  std::filesystem::create_directory(folder.path() / "folder.png");
  // Opening a pipe for writing blocks until something reads it, so a refusal that came only after
  // opening would hang the test.
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.png").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::filesystem::path file;
    const char* why;
  } refused[] = {
      {"a device", "/dev/null", "not a regular file"},
      {"a symbolic link", folder.path() / "link.png", "not a regular file"},
      {"a folder", folder.path() / "folder.png", "not a regular file"},
      {"a pipe", folder.path() / "pipe.png", "not a regular file"},
      {"a missing folder", folder.path() / "new" / "deeper" / "frame.png", "no such folder"},
  };
  // The message must name both the path and the reason, since the caller sees nothing else of the
  // failure.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const engine::Status written = target->writePng(c.file);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find(c.file.string()), std::string::npos) << written.error();
    EXPECT_NE(written.error().find(c.why), std::string::npos) << written.error();
  }
  struct stat null {};
  // Refusing is not enough: from here on the test looks at the disk to see that each thing is
  // still what it was.
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "new"));
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  // Nothing of ours is left beside them either.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(ImagesRender, ScreenshotIntoAnUnwritablePlaceFailsWithAReason) {
  // A regular file stands where a folder is needed. Unlike missing permissions, this stops the
  // writing even when the tests run as root.
  const std::filesystem::path blocker = folder.path() / "file";
  std::ofstream(blocker) << "x";
  draw(black);
  const engine::Status written = target->writePng(blocker / "frame.png");
  EXPECT_FALSE(written);
  EXPECT_NE(written.error().find("file"), std::string::npos);
}

TEST_F(ImagesRender, ATargetWhosePictureCannotBeMadeIsRefusedWithTheReason) {
  // The rest of the letterbox stays valid, so the negative width alone must cause the refusal. It
  // comes back as an error value, with no target made.
  engine::Letterbox impossible = engine::bleedLetterbox(1);
  impossible.pixelWidth = -1;
  const auto made = engine::OffscreenTarget::make(*video, folder.path(), impossible);
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().find("cannot make the offscreen picture"), std::string::npos) << made.error();
}

}  // namespace
}  // namespace tiltwick::testing
