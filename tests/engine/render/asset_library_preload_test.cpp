/*
 * Compares pictures that AssetLibrary loads ahead of use, all at once or in the background, with
 * those a second library over the same folder loads on first use. Each test writes its own files
 * into a temporary folder, then checks sizes, opacity, logged lines and the count of decoded
 * files, which shows whether anything was read twice. The PreloadTest cases run once for texture
 * storage and once for pixel storage; a last test runs pixel storage with no renderer at all. The
 * log passed to a library is filled through a reference.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/asset_library.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::engine {

// How a test's name and its listing show the storage under test.
static void PrintTo(PictureStorage storage, std::ostream* out) {
  *out << (storage == PictureStorage::texture ? "textures" : "pixels");
}

}  // namespace tiltwick::engine

namespace tiltwick::testing {
namespace {

using engine::AssetLibrary;
using engine::Picture;
using engine::PictureStorage;

// Libraries over one asset folder, in the storage under test; texture storage draws into a
// software renderer of its own.
class PreloadTest : public ::testing::TestWithParam<PictureStorage> {
 protected:
  // A failed ASSERT returns from here early and leaves the later pointers null, which TearDown
  // allows for. The software renderer draws into `surface`, so no window is needed.
  void SetUp() override {
    auto started = engine::SdlVideo::start(true);
    ASSERT_TRUE(started) << started.error();
    video = std::move(started).value();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  // The order matters: the libraries let go of their textures while the renderer still exists, and
  // the renderer goes before the surface it draws into. `video` is a member and outlasts all
  // three.
  void TearDown() override {
    libraries.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  // Held by unique_ptr so that the returned reference stays valid when a second library makes the
  // vector grow.
  AssetLibrary& library(std::vector<std::string>& log) {
    libraries.push_back(std::make_unique<AssetLibrary>(
        renderer, folder.path(), [&log](const std::string& line) { log.push_back(line); }, GetParam()));
    return *libraries.back();
  }

  // Binary mode keeps the bytes as given. The temporary stream is closed at the end of the
  // statement, so the file is complete when this returns.
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }

  // A picture without an alpha channel, so the pixel layout differs from the one kept in memory.
  void writeRgbPng(const std::string& name, int width, int height, Color color) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr) << SDL_GetError();
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, color.r, color.g, color.b));
    // The result is kept and checked only after the surface is freed, because a failed ASSERT
    // would return and leak it.
    const int saved = IMG_SavePNG(rgb, (folder.path() / name).c_str());
    SDL_FreeSurface(rgb);
    ASSERT_EQ(saved, 0) << IMG_GetError();
  }

  // The picture is held as this library's storage says, and nothing else.
  static void expectStored(const Picture& picture, PictureStorage storage) {
    if (storage == PictureStorage::texture) {
      EXPECT_NE(picture.texture, nullptr);
      EXPECT_EQ(picture.pixels, nullptr);
      return;
    }
    EXPECT_EQ(picture.texture, nullptr);
    // ASSERT here, since the next lines read through the pointer. It leaves only this function,
    // and the calling test goes on.
    ASSERT_NE(picture.pixels, nullptr);
    EXPECT_EQ(picture.pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_NE(picture.image, nullptr);
    EXPECT_EQ(picture.pixels->w, picture.width);
    EXPECT_EQ(picture.pixels->h, picture.height);
  }

  // Reads four bytes a pixel, which fits the ARGB8888 surfaces that expectStored requires. Rows
  // are stepped by pitch, since a row may be longer than its pixels. Copying the bytes out avoids
  // reading them through a pointer of another type.
  static Color pixelAt(const SDL_Surface* pixels, int x, int y) {
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4, 4);
    Color c;
    SDL_GetRGBA(pixel, pixels->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  engine::TempFolder folder;
  std::unique_ptr<engine::SdlVideo> video;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::unique_ptr<AssetLibrary>> libraries;
};

TEST_P(PreloadTest, GivesThePicturesThatLoadingOnFirstUseGives) {
  writeTestPng(folder.path() / "opaque.png", 8, 4, [](int, int) { return red; });
  writeTestPng(folder.path() / "see-through.png", 6, 10,
               [](int x, int y) {
                 // Two pixels at the end of the last row are all that is not opaque, so a check
                 // that stopped early would call the picture opaque. One is half transparent; the
                 // other is wholly transparent but still has a blue value.
                 if (x == 4 && y == 9) return Color{200, 100, 50, 128};
                 return x == 5 && y == 9 ? Color{0, 0, 255, 0} : green;
               });
  writeRgbPng("no-alpha.png", 5, 3, Color{10, 200, 30, 255});
  std::vector<std::string> files{"opaque.png", "see-through.png", "no-alpha.png"};
  // Enough files of distinct sizes that the threads share them out and a mix-up shows.
  for (int k = 1; k <= 24; ++k) {
    const std::string name = "size-" + std::to_string(k) + ".png";
    // Every width goes with one height only: size-17 is 17 by 35.
    writeTestPng(folder.path() / name, k, 2 * k + 1, [](int, int) { return white; });
    files.push_back(name);
  }
  std::vector<std::string> lazyLog, preloadLog;
  AssetLibrary& lazy = library(lazyLog);
  AssetLibrary& preloaded = library(preloadLog);

  preloaded.preload(files);
  // 3 + 24 = 27 files, each decoded by preload itself before any picture is asked for.
  EXPECT_EQ(preloaded.picturesDecoded(), files.size());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // The lazy library decodes the file at this call and so gives the reference.
    const Picture* expected = lazy.picture(file);
    const Picture* actual = preloaded.picture(file);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->width, expected->width);
    EXPECT_EQ(actual->height, expected->height);
    EXPECT_EQ(actual->opaque, expected->opaque);
    expectStored(*actual, GetParam());
  }
  EXPECT_EQ(preloaded.picturesDecoded(), files.size()) << "picture() read a preloaded file again";
  EXPECT_TRUE(preloaded.picture("opaque.png")->opaque);
  EXPECT_FALSE(preloaded.picture("see-through.png")->opaque);
  EXPECT_TRUE(preloaded.picture("no-alpha.png")->opaque);
  EXPECT_EQ(preloaded.picture("size-17.png")->width, 17);
  EXPECT_EQ(preloaded.picture("size-17.png")->height, 35);
  // Only pixel storage keeps colours that can be read back directly; for textures the checks end
  // at size and opacity.
  if (GetParam() == PictureStorage::pixels) {
    // The last pixel of the 5 by 3 picture, where a wrong row length or channel order in the
    // conversion from three bytes a pixel would show.
    EXPECT_TRUE(sameColor(pixelAt(preloaded.picture("no-alpha.png")->pixels, 4, 2), Color{10, 200, 30, 255}));
    // Kept with colours premultiplied by alpha, as the canvas draws them.
    EXPECT_TRUE(sameColor(pixelAt(preloaded.picture("see-through.png")->pixels, 5, 9), Color{0, 0, 0, 0}));
    const Color half = pixelAt(preloaded.picture("see-through.png")->pixels, 4, 9);
    EXPECT_TRUE(sameColor(half, Color{100, 50, 25, 128}));  // 200, 100, 50 × 128 / 255, rounded
    // An opaque pixel must come through premultiplying unchanged.
    EXPECT_TRUE(sameColor(pixelAt(preloaded.picture("see-through.png")->pixels, 0, 0), green));
  }
  EXPECT_TRUE(preloadLog.empty());
  EXPECT_TRUE(preloaded.missingAssets().empty());
}

TEST_P(PreloadTest, ReportsEachBadNameOnceAsFirstUseWouldAndLoadsTheRest) {
  writeTestPng(folder.path() / "a.png", 4, 4, [](int, int) { return red; });
  writeTestPng(folder.path() / "b.png", 3, 2, [](int, int) { return blue; });
  // The file exists and can be opened, so the failure comes from decoding, unlike that of
  // absent.png.
  writeFile("broken.png", "not a picture at all");
  writeTestPng(folder.path() / "outside.png", 2, 2, [](int, int) { return red; });
  // Names a file that exists and loads as a.png, so the refusal is for the form of the name and
  // not for a missing file.
  const std::string absolute = (folder.path() / "a.png").string();
  // Eight names, six of them distinct: a.png is repeated and must be decoded once, absent.png is
  // repeated and must be reported once.
  const std::vector<std::string> files{"a.png",       "absent.png", "../outside.png", absolute,
                                       "broken.png", "a.png",      "absent.png",     "b.png"};
  std::vector<std::string> lazyLog, preloadLog;
  AssetLibrary& lazy = library(lazyLog);
  AssetLibrary& preloaded = library(preloadLog);

  preloaded.preload(files);
  for (const std::string& file : files) lazy.picture(file);
  // Lines and order must both match, so preload has to report in the order of the list.
  EXPECT_EQ(preloadLog, lazyLog);
  ASSERT_EQ(preloadLog.size(), 4u);
  EXPECT_EQ(preloadLog[0], "missing asset: absent.png (searched " + folder.path().string() + ")");
  EXPECT_NE(preloadLog[1].find("../outside.png"), std::string::npos);
  EXPECT_NE(preloadLog[1].find("refused"), std::string::npos);
  EXPECT_NE(preloadLog[2].find("refused"), std::string::npos);
  // rfind with position 0 matches only at the start of the line. What follows the prefix is the
  // reason for the failure and is left open.
  EXPECT_EQ(preloadLog[3].rfind("missing asset: broken.png (searched " + folder.path().string() +
                                    "): cannot be read: ", 0),
            0u)
      << preloadLog[3];
  EXPECT_EQ(preloaded.picturesDecoded(), 3u);  // a, b and broken; the refused are never opened

  for (const char* file : {"absent.png", "../outside.png", "broken.png"})
    EXPECT_EQ(preloaded.picture(file), nullptr) << file;
  EXPECT_EQ(preloaded.picture(absolute), nullptr);
  ASSERT_NE(preloaded.picture("a.png"), nullptr);
  ASSERT_NE(preloaded.picture("b.png"), nullptr);
  EXPECT_EQ(preloaded.picture("b.png")->width, 3);
  EXPECT_EQ(preloadLog.size(), 4u) << "a file known missing was reported again";
  // Refused names count as missing too: absent.png, ../outside.png, the absolute path and
  // broken.png.
  EXPECT_EQ(preloaded.missingAssets().size(), 4u);
  EXPECT_EQ(preloaded.picturesDecoded(), 3u);
}

TEST_P(PreloadTest, NeverDecodesAFileTwice) {
  writeTestPng(folder.path() / "a.png", 4, 4, [](int, int) { return red; });
  writeTestPng(folder.path() / "b.png", 4, 4, [](int, int) { return blue; });
  std::vector<std::string> log;
  AssetLibrary& assets = library(log);

  const Picture* first = assets.picture("a.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(assets.picturesDecoded(), 1u);
  // Already held, new, and new again within one call: only b.png is decoded, taking the count from
  // 1 to 2.
  assets.preload({"a.png", "b.png", "b.png"});
  EXPECT_EQ(assets.picturesDecoded(), 2u);
  const Picture* second = assets.picture("b.png");
  assets.preload({"b.png", "a.png"});
  assets.preload({});
  // Addresses are compared, not contents: a pointer handed out earlier must still be the one the
  // library holds after further preloads.
  EXPECT_EQ(assets.picture("a.png"), first);
  EXPECT_EQ(assets.picture("b.png"), second);
  EXPECT_EQ(assets.picturesDecoded(), 2u);
  EXPECT_TRUE(log.empty());
}

TEST_P(PreloadTest, PicturesTakenOneByOneFromTheBackgroundAreEachKeptOnce) {
  std::vector<std::string> files{"absent.png"};
  for (int k = 1; k <= 24; ++k) {
    const std::string name = "size-" + std::to_string(k) + ".png";
    // The last column is red and the rest green, so size-1 is red all over.
    writeTestPng(folder.path() / name, k, k + 3, [k](int x, int) { return x == k - 1 ? red : green; });
    files.push_back(name);
  }
  std::vector<std::string> lazyLog, log;
  AssetLibrary& lazy = library(lazyLog);
  AssetLibrary& assets = library(log);

  assets.preloadInBackground(files, 3);
  assets.preloadInBackground({"size-3.png", "size-20.png"});  // on their way already
  // The missing file is reported by the time the calls return, without waiting for the decoding.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("absent.png"), std::string::npos);
  // Asked for out of order while the rest go on: each is waited for alone.
  for (const char* file : {"size-24.png", "size-1.png", "size-13.png"}) {
    const Picture* picture = assets.picture(file);
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->width, lazy.picture(file)->width) << file;
  }
  // Mixes a picture already taken, size-13, with two that may still be on their way. None of them
  // may be decoded again.
  assets.preload({"size-2.png", "size-13.png", "size-7.png"});
  // Finished pictures are taken in by keepFinishedPreloads, so the loop has to keep calling it.
  // The bound of 1000 rounds, each at least a millisecond, makes a preload that never ends fail
  // the test below, not hang it.
  for (int i = 0; i < 1000 && assets.preloadsInFlight(); ++i) {
    SDL_Delay(1);
    assets.keepFinishedPreloads();
  }
  ASSERT_FALSE(assets.preloadsInFlight());
  // 25 names less absent.png make 24, although several were asked for in more than one way.
  EXPECT_EQ(assets.picturesDecoded(), files.size() - 1);
  for (const std::string& file : files) {
    if (file == "absent.png") continue;
    SCOPED_TRACE(file);
    const Picture* expected = lazy.picture(file);
    const Picture* actual = assets.picture(file);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->width, expected->width);
    EXPECT_EQ(actual->height, expected->height);
    EXPECT_EQ(actual->opaque, expected->opaque);
    expectStored(*actual, GetParam());
  }
  EXPECT_EQ(assets.picture("absent.png"), nullptr);
  EXPECT_EQ(assets.picturesDecoded(), files.size() - 1) << "a picture was decoded twice";
  EXPECT_EQ(log.size(), 1u);
}

// PrintToStringParamName builds each test's suffix through PrintTo, so its words must differ and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothStorages, PreloadTest,
                         ::testing::Values(PictureStorage::texture, PictureStorage::pixels),
                         ::testing::PrintToStringParamName());

TEST(PixelStorage, NeedsNoRendererAndGivesNoTextures) {
  auto started = engine::SdlVideo::start(true);
  ASSERT_TRUE(started) << started.error();
  auto video = std::move(started).value();
  engine::TempFolder folder;
  writeTestPng(folder.path() / "a.png", 4, 2, [](int, int) { return red; });
  writeTestPng(folder.path() / "b.png", 2, 4, [](int, int) { return blue; });
  // The null renderer is the point of the test. `assets` is declared after `video` and `folder`,
  // so it is destroyed before them.
  AssetLibrary assets(nullptr, folder.path(), [](const std::string&) {}, PictureStorage::pixels);

  const Picture* a = assets.picture("a.png");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->pixels, nullptr);
  EXPECT_EQ(a->width, 4);
  assets.preload({"b.png"});
  ASSERT_NE(assets.picture("b.png"), nullptr);
  EXPECT_NE(assets.picture("b.png")->pixels, nullptr);
  // Both pictures are loaded, yet texture() gives null for them, and the check below makes sure
  // that this does not list them as missing.
  EXPECT_EQ(assets.texture("a.png"), nullptr);
  EXPECT_EQ(assets.texture("b.png"), nullptr);
  EXPECT_TRUE(assets.missingAssets().empty());
}

}  // namespace
}  // namespace tiltwick::testing
