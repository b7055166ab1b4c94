/*
 * Runs a headless engine over temporary folders of tiny pictures and counts decodes to pin down
 * when a picture is read: not on entering a scene, but at the first draw for what shows, and in
 * the background for the rest. Entering runs one frame without drawing, so each test chooses when
 * the first draw comes. Background results are kept as frames are drawn, so a test waits for them
 * before comparing final counts. Two pictures named by scenes or lists are never written, which
 * makes them turn up as missing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "tests/engine/render/render_fixture.h"

namespace tiltwick::testing {
namespace {

using engine::Engine;
using engine::Image;

// A scene that shows one picture and keeps others hidden for later.
class BoardScene : public engine::Scene {
 public:
  BoardScene() {
    view().add<Image>("board.png", 100.0f, 100.0f)->setPosition(300, 300);
    engine::Group* later = view().add<engine::Group>();
    later->setVisible(false);
    later->add<Image>("later.png", 50.0f, 50.0f);
    later->add<Image>("gone.png", 50.0f, 50.0f);
  }
};

class OtherScene : public engine::Scene {
 public:
  OtherScene() {
    view().add<Image>("board.png", 100.0f, 100.0f);
    view().add<Image>("other.png", 100.0f, 100.0f)->setVisible(false);
  }
};

class EnginePreload : public ::testing::Test {
 protected:
  // gone.png and absent.png are left unwritten on purpose, and the engine starts with nothing
  // decoded, so the counts in the tests are absolute.
  void SetUp() override {
    for (const char* name : {"board.png", "later.png", "other.png"})
      writeTestPng(assets.path() / name, 4, 4, [](int, int) { return red; });
    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = assets.path();
    config.documentsDir = documents.path();
    config.log = [this](const std::string& line) { log.push_back(line); };
    game = std::make_unique<Engine>(config);
    game->scenes().registerScene("board", [] { return std::make_unique<BoardScene>(); });
    game->scenes().registerScene("other", [] { return std::make_unique<OtherScene>(); });
  }
  // A test may have ended the engine itself already; resetting an empty pointer does nothing.
  void TearDown() override { game.reset(); }

  void enter(const std::string& scene) {
    game->scenes().gotoScene(scene, engine::Effect::none);
    game->runFrame();
  }
  std::size_t decoded() { return game->renderTarget().assets().picturesDecoded(); }
  std::size_t missing() { return game->renderTarget().missingAssets().size(); }
  // Loaded already: asking for it decodes nothing more.
  bool loaded(const std::string& file) {
    // The count is taken before the asking, and && puts the asking before the second count. In
    // another order a decode made by this very call would pass unnoticed.
    const std::size_t before = decoded();
    return game->renderTarget().assets().picture(file) != nullptr && decoded() == before;
  }
  // Frames drawn until every background decode has been kept, or a generous limit.
  void drawUntilKept() {
    // The limit allows at least a second of waiting. Reaching it fails nothing here, so the
    // expectations after the call must catch a decode that never ended.
    for (int i = 0; i < 500 && game->renderTarget().assets().preloadsInFlight(); ++i) {
      SDL_Delay(2);
      game->runFrame();
      game->draw();
    }
  }

  // The engine is declared last so that it is destroyed first: its log callback writes to the
  // vector above it.
  engine::TempFolder assets, documents;
  std::vector<std::string> log;
  std::unique_ptr<Engine> game;
};

TEST_F(EnginePreload, EnteringWithoutDrawingReadsNoPicture) {
  enter("board");
  for (int i = 0; i < 10; ++i) game->runFrame();
  enter("other");
  EXPECT_EQ(decoded(), 0u);
  EXPECT_EQ(missing(), 0u);
}

TEST_F(EnginePreload, FirstDrawAfterEntryLoadsWhatItShowsAndTheRestOfTheTreeAhead) {
  enter("board");
  game->draw();
  EXPECT_TRUE(loaded("board.png"));
  // gone.png is hidden, so drawing alone would not ask for it. Its report is expected straight
  // after the first draw, before any waiting.
  const auto& reported = game->renderTarget().missingAssets();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].file, "gone.png");
  // The hidden picture is never drawn, so only loading ahead reads it.
  drawUntilKept();
  EXPECT_EQ(decoded(), 2u);  // board and later; gone is missing
  EXPECT_TRUE(loaded("later.png"));

  enter("other");
  EXPECT_EQ(decoded(), 2u);
  game->draw();
  drawUntilKept();
  EXPECT_EQ(decoded(), 3u);  // other.png, hidden; board.png is already loaded
  EXPECT_TRUE(loaded("other.png"));
  enter("board");
  game->draw();
  // No waiting is needed here: both pictures are loaded and gone.png is known to be missing, so a
  // second entry starts no decode and adds no report.
  EXPECT_FALSE(game->renderTarget().assets().preloadsInFlight());
  EXPECT_EQ(decoded(), 3u);
  EXPECT_EQ(missing(), 1u);
}

// A scene registered with its pictures, and how many times it has been built.
class ListedPictures : public EnginePreload {
 protected:
  // The base must run first, since it makes the engine this scene is registered with.
  void SetUp() override {
    EnginePreload::SetUp();
    game->scenes().registerScene(
        "listed",
        [this] {
          ++built;
          return std::make_unique<OtherScene>();
        },
        [] { return std::vector<std::string>{"board.png", "other.png", "absent.png"}; });
  }
  int built = 0;
};

TEST_F(ListedPictures, PreloadingByNameDecodesTheListWithoutBuildingTheScene) {
  enter("board");
  game->draw();
  drawUntilKept();
  EXPECT_EQ(decoded(), 2u);
  game->preloadPicturesOf("listed");
  drawUntilKept();
  EXPECT_EQ(built, 0);
  EXPECT_EQ(game->scenes().currentName(), "board");
  EXPECT_EQ(decoded(), 3u);  // other.png; board.png was loaded already
  const auto& reported = game->renderTarget().missingAssets();
  // The first report is gone.png from the board scene, the second comes from the list; the scene
  // itself never names absent.png.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1].file, "absent.png");
  // Entered now, its first draw finds every picture it shows loaded.
  enter("listed");
  game->draw();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(decoded(), 3u);
}

TEST_F(ListedPictures, ASceneEnteredBeforeItsPreloadEndsWaitsForWhatItShowsAndDecodesNothingTwice) {
  game->preloadPicturesOf("listed");
  game->preloadPicturesOf("listed");  // already on its way: nothing more to do
  enter("listed");
  game->draw();
  EXPECT_TRUE(loaded("board.png"));
  drawUntilKept();
  // Two preloads and an entry all asked for board.png and other.png, yet each counts once.
  EXPECT_EQ(decoded(), 2u);
  EXPECT_TRUE(loaded("other.png"));
}

// The first name is registered without a list, the second not at all; both must give an empty list
// rather than fail.
TEST_F(ListedPictures, ScenesWithoutAListOrUnknownNamesPreloadNothing) {
  for (const char* name : {"board", "no-such-scene"}) {
    game->preloadPicturesOf(name);
    EXPECT_FALSE(game->renderTarget().assets().preloadsInFlight()) << name;
    EXPECT_TRUE(game->scenes().picturesOf(name).empty()) << name;
  }
  EXPECT_EQ(decoded(), 0u);
  EXPECT_EQ(missing(), 0u);
}

TEST_F(ListedPictures, AnEngineEndingWithAPreloadOnItsWayWaitsForItQuietly) {
  game->preloadPicturesOf("listed");
  // No frame runs between the request and the end, so no result has been kept by drawing when the
  // engine goes.
  game.reset();
  EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace tiltwick::testing
