// Each level on the real table: a visit reads and writes its own three files only, its menu leaves
// through its own loader and to the first level page, and only level 1 offers the rating.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/offscreen_target.h"
#include "level-slots/level_table.h"
#include "libs/common/text_fields.h"
#include "tests/table/game_flow_fixture.h"

namespace tiltwick::level_slots {
namespace {

using table::test::GameFlowTest;

// The 400-ms crossfade is 12 frames; the frame that asks for it and the one that ends it with clean.
constexpr int kCrossfadeFrames = 14;
constexpr int kCell = 50;  // row 5, column 6 of the main grid

class LevelVisits : public GameFlowTest {
 protected:
  LevelVisits() {
    for (const Level& level : kLevels) {
      const std::string loader = level.slot.loaderName();
      if (f.engine().scenes().has(loader)) continue;
      f.engine().scenes().registerScene(loader, [this, loader] {
        ++entries[loader];
        return std::make_unique<table::test::TargetScene>();
      });
    }
  }

  // Every file of the documents folder with its text.
  std::map<std::string, std::string> folder() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(f.h.documents())) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      files[entry.path().filename().string()] = text.str();
    }
    return files;
  }
  // Another level's files as a finished visit leaves them: one block, a best of 3, the marker.
  void seedFinishedLevel(int n) {
    const table::LevelSlot slot{n};
    writeLayout(n, {{kCell, 7}});
    writeBest(n, "3");
    ASSERT_TRUE(docs().replace(slot.markerFile(), slot.markerText()));
  }
  // From a first entry: one block placed through the editor, knocked out, the banner, REPLAY.
  void playFirstVisit(const std::string& sceneName) {
    f.enter(sceneName, 30);
    ASSERT_TRUE(scene().isEditorOpen()) << sceneName;
    pickPalette(12);
    tapCell(2, 3);
    tapCloseEditor();
    ASSERT_FALSE(scene().isEditorOpen()) << sceneName;
    hitBlockAt(2, 3);
    ASSERT_EQ(game().blocksCleared, 1) << sceneName;
    f.h.step(60);
    tapReplay();
    f.h.step(kCrossfadeFrames);
  }
  void leaveBy(float x, float y) {
    tapMenuButton();
    tap(x, y);
    f.h.step(kCrossfadeFrames);
  }
};

TEST_F(LevelVisits, AVisitWritesOnlyItsOwnFilesAndLeavesItsNeighboursAlone) {
  struct Case {
    int visited;
    std::vector<int> neighbours;
  } cases[] = {
      {2, {20, 21, 22, 23}},      {4, {40, 41, 42, 43, 44}}, {5, {50, 51, 52}},
      {6, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69}},       {7, {70, 71, 72}},
      {25, {26}},                 {30, {31}},                {33, {34}},                {35, {36}},
      {1, {10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    const table::LevelSlot slot = levelNumbered(c.visited)->slot;
    SCOPED_TRACE(slot.sceneName());
    for (int n : c.neighbours) seedFinishedLevel(n);
    const auto before = folder();

    playFirstVisit(slot.sceneName());
    EXPECT_EQ(f.engine().scenes().currentName(), slot.loaderName());
    auto expected = before;
    expected[slot.blocksFile()] = layoutText({{table::cellIndex(table::mainBlockGrid(), 2, 3), 12}});
    expected[slot.highScoreFile()] = "1";
    expected[slot.markerFile()] = slot.markerText();
    const auto afterVisit = folder();
    EXPECT_EQ(afterVisit, expected);

    // A neighbour then shows its own layout, best and label, and writes nothing.
    const table::LevelSlot neighbour{c.neighbours.back()};
    f.enter(neighbour.sceneName(), 30);
    EXPECT_EQ(scene().hud().levelLabel()->text(), neighbour.hudText());
    EXPECT_EQ(scene().placedBlocks().count(), 1);
    EXPECT_EQ(game().loadedHighScore, 3);
    EXPECT_FALSE(scene().isEditorOpen());
    EXPECT_EQ(folder(), afterVisit);

    for (const auto& entry : std::filesystem::directory_iterator(f.h.documents())) std::filesystem::remove(entry);
  }
}

TEST_F(LevelVisits, TheLargeBlockTablePlaysOnLevelOnesFiles) {
  f.enter("level1-big-blocks", 30);
  pickPalette(12);
  const engine::Point centre = table::cellCentre(table::largeBlockGrid(), 2, 3);
  tap(centre.x, centre.y);
  tapCloseEditor();
  moveBall(centre.x, centre.y + 31 + 19 + 2, 600);
  f.h.step();
  ASSERT_EQ(game().blocksCleared, 1);
  f.h.step(60);

  const auto files = folder();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(libs::common::split(files.at("level1blocks.txt"), ",").size(), 77u);
  EXPECT_EQ(files.at("level1highscore.txt"), "1");
  EXPECT_EQ(files.at("level1.txt"), "level1");

  tapReplay();
  f.h.step(kCrossfadeFrames);
  EXPECT_EQ(f.engine().scenes().currentName(), "load-level-1");
}

TEST_F(LevelVisits, ReplayLeadsThroughTheLevelsOwnLoaderAndLevelsToTheFirstPage) {
  // Both ends and the middle of every page.
  for (int n : {1, 3, 13, 25, 26, 29, 30, 36, 37, 50, 51, 61, 75}) {
    const table::LevelSlot slot = levelNumbered(n)->slot;
    SCOPED_TRACE(slot.sceneName());
    entries.clear();

    f.enter(slot.sceneName(), 30);
    leaveBy(300, 540);  // REPLAY
    EXPECT_EQ(f.engine().scenes().currentName(), slot.loaderName());
    EXPECT_EQ(entries[slot.loaderName()], 1);
    EXPECT_EQ(entries.size(), 1u);  // never the table itself, nor another loader

    f.enter(slot.sceneName(), 30);
    leaveBy(300, 640);  // LEVELS
    EXPECT_EQ(f.engine().scenes().currentName(), "levels");
  }
}

TEST_F(LevelVisits, OnlyLevelOneOffersTheRatingAfterANewBest) {
  for (const int n : {1, 2, 10, 26, 40, 75}) {
    const Level& level = *levelNumbered(n);
    const std::string sceneName = level.slot.sceneName();
    SCOPED_TRACE(sceneName);
    rating.offers = 0;
    startGame({{kCell, 4}}, level.slot.levelNumber);
    const table::GridCell cell = table::cellOfIndex(table::mainBlockGrid(), kCell);
    hitBlockAt(cell.row, cell.column);
    ASSERT_EQ(game().gameResult, 1);
    f.h.step(60 + 40);
    EXPECT_TRUE(banner(table::OverlayBanner::newBest));
    EXPECT_EQ(rating.offers, level.offersRating ? 1 : 0);
    EXPECT_EQ(rating.offers, sceneName == "level1" ? 1 : 0);
  }
}

// The label's right end stays at the box's right edge however long the number: only its left end
// moves. Found as the pixels that change when the label is hidden.
TEST_F(LevelVisits, TheLevelLabelEndsAtTheSameRightEdgeForEveryNumberLength) {
  struct Extent {
    int left = 10000, right = -1, top = 10000;
  };
  auto labelExtent = [this](const std::string& sceneName) {
    f.enter(sceneName, 1);
    auto& target = dynamic_cast<engine::OffscreenTarget&>(f.engine().renderTarget());
    auto shoot = [&] {
      EXPECT_TRUE(f.h.screenshot(f.h.documents() / "hud.png"));
      std::vector<engine::Color> pixels;
      for (int y = 0; y < 60; ++y)
        for (int x = 400; x < 600; ++x) pixels.push_back(target.readPixel(x + 84, y + 56));
      return pixels;
    };
    const auto shown = shoot();
    scene().hud().levelLabel()->setVisible(false);
    const auto hidden = shoot();
    std::filesystem::remove(f.h.documents() / "hud.png");
    Extent e;
    for (int y = 0; y < 60; ++y)
      for (int x = 400; x < 600; ++x) {
        const auto i = static_cast<std::size_t>(y * 200 + (x - 400));
        const engine::Color a = shown[i], b = hidden[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
      }
    return e;
  };
  const Extent one = labelExtent("level7");
  const Extent two = labelExtent("level70");
  const Extent three = labelExtent("level75");
  ASSERT_GE(one.right, 0);
  EXPECT_NEAR(one.right, 580, 3);
  EXPECT_NEAR(two.right, one.right, 1);
  EXPECT_NEAR(three.right, one.right, 1);
  EXPECT_LT(two.left, one.left - 5);
  EXPECT_GE(one.top, 10);
  EXPECT_LE(one.top, 22);  // the glyphs begin below the line's top by the font's leading
  EXPECT_EQ(two.top, one.top);
}

}  // namespace
}  // namespace tiltwick::level_slots
