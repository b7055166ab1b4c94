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
  void TearDown() override { game.reset(); }

  void enter(const std::string& scene) {
    game->scenes().gotoScene(scene, engine::Effect::none);
    game->runFrame();
  }
  std::size_t decoded() { return game->renderTarget().assets().picturesDecoded(); }
  std::size_t missing() { return game->renderTarget().missingAssets().size(); }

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

TEST_F(EnginePreload, FirstDrawAfterEntryLoadsTheWholeTreeUpFront) {
  enter("board");
  game->draw();
  // The hidden pictures are never drawn, so only loading ahead reads them.
  EXPECT_EQ(decoded(), 2u);  // board and later; gone is missing
  const auto& reported = game->renderTarget().missingAssets();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].file, "gone.png");

  game->runFrame();
  game->draw();
  EXPECT_EQ(decoded(), 2u);
  enter("other");
  EXPECT_EQ(decoded(), 2u);
  game->draw();
  EXPECT_EQ(decoded(), 3u);  // other.png, hidden; board.png is already loaded
  enter("board");
  game->draw();
  EXPECT_EQ(decoded(), 3u);
  EXPECT_EQ(missing(), 1u);
}

}  // namespace
}  // namespace tiltwick::testing
