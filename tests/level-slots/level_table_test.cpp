#include "level-slots/level_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level-slots/level_slots.h"
#include "tests/support/harness.h"

namespace tiltwick::level_slots {
namespace {

// The pages' own numbering: row by row, left to right, from the page's first level; buttons
// 100 points apart from (102, 260).
TEST(LevelTable, EveryLevelSitsWhereThePagesNumberItAndIsRegisteredUnderItsOwnNames) {
  libs::SharedState shared;
  testing::Harness h([&shared](engine::Engine& e) { registerLevelSlots(e, shared); });
  const engine::SceneManager& scenes = h.engine().scenes();

  std::set<int> seen;
  std::set<std::string> names;
  const std::pair<const char*, int> pages[] = {{"levels", 1}, {"levels2", 26}, {"levels3", 51}};
  for (const auto& [pageScene, firstLevel] : pages) {
    for (int row = 1; row <= 5; ++row) {
      for (int column = 1; column <= 5; ++column) {
        const int n = firstLevel + 5 * (row - 1) + (column - 1);
        const std::string number = std::to_string(n);
        SCOPED_TRACE("level " + number);
        const Level* level = levelNumbered(n);
        ASSERT_NE(level, nullptr);
        seen.insert(n);

        const LevelButtonPlace place = buttonPlaceOf(*level);
        EXPECT_STREQ(place.page->scene, pageScene);
        EXPECT_EQ(place.row, row);
        EXPECT_EQ(place.column, column);
        EXPECT_FLOAT_EQ(place.centre.x, 102 + 100 * (column - 1));
        EXPECT_FLOAT_EQ(place.centre.y, 260 + 100 * (row - 1));
        ASSERT_NE(levelAt(*place.page, row, column), nullptr);
        EXPECT_EQ(levelAt(*place.page, row, column)->slot.levelNumber, n);

        const table::LevelSlot& slot = level->slot;
        EXPECT_EQ(slot.levelNumber, n);
        EXPECT_EQ(slot.sceneName(), "level" + number);
        EXPECT_EQ(slot.loaderName(), "load-level-" + number);
        EXPECT_EQ(slot.blocksFile(), "level" + number + "blocks.txt");
        EXPECT_EQ(slot.highScoreFile(), "level" + number + "highscore.txt");
        EXPECT_EQ(slot.markerFile(), "level" + number + ".txt");
        EXPECT_EQ(slot.markerText(), "level" + number);
        EXPECT_EQ(slot.hudText(), "LEVEL " + number);
        EXPECT_EQ(level->offersRating, n == 1);

        EXPECT_TRUE(scenes.has(slot.sceneName()));
        EXPECT_EQ(levelOfScene(slot.sceneName()), level);
        for (const std::string& name : {slot.sceneName(), slot.loaderName(), slot.blocksFile(),
                                        slot.highScoreFile(), slot.markerFile()}) {
          EXPECT_TRUE(names.insert(name).second) << name << " belongs to two levels";
        }
      }
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kLevelCount));
}

// Rows as the level descriptions state them, including the page ends.
TEST(LevelTable, ButtonPlacesMatchTheRowsTheLevelsAreGiven) {
  struct Case {
    int n;
    const char* page;
    int row, column;
    float x, y;
  } cases[] = {
      {1, "levels", 1, 1, 102, 260},    {4, "levels", 1, 4, 402, 260},   {16, "levels", 4, 1, 102, 560},
      {25, "levels", 5, 5, 502, 660},   {26, "levels2", 1, 1, 102, 260}, {50, "levels2", 5, 5, 502, 660},
      {51, "levels3", 1, 1, 102, 260},  {61, "levels3", 3, 1, 102, 460}, {65, "levels3", 3, 5, 502, 460},
      {66, "levels3", 4, 1, 102, 560},  {70, "levels3", 4, 5, 502, 560}, {75, "levels3", 5, 5, 502, 660},
  };
  for (const Case& c : cases) {
    const LevelButtonPlace place = buttonPlaceOf(*levelNumbered(c.n));
    EXPECT_STREQ(place.page->scene, c.page) << c.n;
    EXPECT_EQ(place.row, c.row) << c.n;
    EXPECT_EQ(place.column, c.column) << c.n;
    EXPECT_FLOAT_EQ(place.centre.x, c.x) << c.n;
    EXPECT_FLOAT_EQ(place.centre.y, c.y) << c.n;
  }
}

TEST(LevelTable, OnlyTheWholeNameOfALevelNamesIt) {
  struct Case {
    const char* name;
    int level;  // 0: no level
  } cases[] = {
      {"level1", 1},  {"level10", 10}, {"level75", 75}, {"level0", 0},      {"level76", 0},
      {"level07", 0}, {"level01", 0},  {"level", 0},    {"level1 ", 0},     {" level1", 0},
      {"level+1", 0}, {"level-1", 0},  {"Level1", 0},   {"level1-big-blocks", 0},
      {"level1blocks.txt", 0}, {"load-level-1", 0}, {"level99999999999999999999", 0},
  };
  libs::SharedState shared;
  testing::Harness h([&shared](engine::Engine& e) { registerLevelSlots(e, shared); });
  for (const Case& c : cases) {
    const Level* level = levelOfScene(c.name);
    EXPECT_EQ(level ? level->slot.levelNumber : 0, c.level) << '"' << c.name << '"';
    if (c.level == 0 && std::string(c.name) != kLargeBlockScene) {
      EXPECT_FALSE(h.engine().scenes().has(c.name)) << '"' << c.name << '"';
    }
  }
  EXPECT_TRUE(h.engine().scenes().has(kLargeBlockScene));
  EXPECT_EQ(levelNumbered(0), nullptr);
  EXPECT_EQ(levelNumbered(76), nullptr);
  EXPECT_EQ(levelAt(kLevelPages[0], 0, 1), nullptr);
  EXPECT_EQ(levelAt(kLevelPages[2], 5, 6), nullptr);
}

}  // namespace
}  // namespace tiltwick::level_slots
