/*
 * Checks that the table of levels, the button pages and the registered scenes agree with each
 * other. One test walks the whole table, turning each level into its button place and back and
 * gathering names to catch duplicates. Another compares chosen places with rows written out by
 * hand, so a mistake shared by both directions of the lookup would still show. The last one probes
 * names and positions just outside the valid ones.
 */
#include "level-slots/level_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "level-slots/level_slots.h"
#include "tests/support/harness.h"

namespace tiltwick::level_slots {
namespace {

// Every level has one button of its own on the pages, and the page finds the level there again;
// where each button stands is the next test's.
TEST(LevelTable, EveryLevelHasOneButtonPlaceAndIsRegisteredUnderItsOwnNames) {
  // Declared before the harness because the set-up closure refers to it; the harness is then
  // destroyed first.
  libs::SharedState shared;
  testing::Harness h([&shared](engine::Engine& e) { registerLevelSlots(e, shared); });
  const engine::SceneManager& scenes = h.engine().scenes();

  std::set<std::tuple<const LevelPage*, int, int>> places;
  std::set<std::string> names;
  for (const Level& level : kLevels) {
    const int n = level.slot.levelNumber;
    const std::string number = std::to_string(n);
    SCOPED_TRACE("level " + number);
    // Compares addresses: the lookup must return the table's own entry, not an equal copy. The
    // loop takes each level by reference for the same reason.
    EXPECT_EQ(levelNumbered(n), &level);

    const LevelButtonPlace place = buttonPlaceOf(level);
    // insert reports false in second when the place is already taken, so the level that collides
    // is the one named in the trace.
    EXPECT_TRUE(places.insert({place.page, place.row, place.column}).second) << "a button shared";
    EXPECT_EQ(levelAt(*place.page, place.row, place.column), &level);

    const table::LevelSlot& slot = level.slot;
    EXPECT_EQ(slot.sceneName(), "level" + number);
    EXPECT_EQ(slot.loaderName(), "load-level-" + number);
    EXPECT_EQ(slot.blocksFile(), "level" + number + "blocks.txt");
    EXPECT_EQ(slot.highScoreFile(), "level" + number + "highscore.txt");
    EXPECT_EQ(slot.markerFile(), "level" + number + ".txt");
    EXPECT_EQ(slot.markerText(), "level" + number);
    EXPECT_EQ(slot.hudText(), "LEVEL " + number);
    EXPECT_EQ(level.offersRating, n == 1);

    EXPECT_TRUE(scenes.has(slot.sceneName()));
    // markerText is left out because it equals the scene name and would always count as a
    // duplicate.
    for (const std::string& name : {slot.sceneName(), slot.loaderName(), slot.blocksFile(),
                                    slot.highScoreFile(), slot.markerFile()}) {
      EXPECT_TRUE(names.insert(name).second) << name << " belongs to two levels";
    }
  }
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kLevelCount));
}

// Rows as the level descriptions state them, including the page ends.
TEST(LevelTable, ButtonPlacesMatchTheRowsTheLevelsAreGiven) {
  // The rows follow 25 levels to a page, five to a row. For level 61, 60 levels come before it:
  // two full pages, then 10 more, so it is on the third page at row 3, column 1. Columns and rows
  // are 100 points apart from (102, 260), which puts its centre at (102, 460).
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
    // The lookup result is dereferenced unchecked, so a number added to the cases must be that of
    // an existing level.
    const LevelButtonPlace place = buttonPlaceOf(*levelNumbered(c.n));
    EXPECT_STREQ(table::sceneName(place.page->scene), c.page) << c.n;
    EXPECT_EQ(place.row, c.row) << c.n;
    EXPECT_EQ(place.column, c.column) << c.n;
    EXPECT_FLOAT_EQ(place.centre.x, c.x) << c.n;
    EXPECT_FLOAT_EQ(place.centre.y, c.y) << c.n;
  }
}

// "level" and the number, no sign, no leading zero: no other name enters a table.
TEST(LevelTable, OnlyTheWholeNameOfALevelIsRegistered) {
  // The near misses cover a leading zero, spaces, signs, case and a number too long for a 64-bit
  // integer, which must be turned down and not wrap round to a valid level. "level1-big-blocks" is
  // a registered scene although it is not a plain level number.
  struct Case {
    const char* name;
    bool registered;
  } cases[] = {
      {"level1", true},   {"level10", true},  {"level75", true},  {"level0", false},  {"level76", false},
      {"level07", false}, {"level01", false}, {"level", false},   {"level1 ", false}, {" level1", false},
      {"level+1", false}, {"level-1", false}, {"Level1", false},  {"level1-big-blocks", true},
      {"level1blocks.txt", false}, {"load-level-1", false}, {"level99999999999999999999", false},
  };
  libs::SharedState shared;
  testing::Harness h([&shared](engine::Engine& e) { registerLevelSlots(e, shared); });
  for (const Case& c : cases) EXPECT_EQ(h.engine().scenes().has(c.name), c.registered) << '"' << c.name << '"';
  EXPECT_EQ(levelNumbered(0), nullptr);
  EXPECT_EQ(levelNumbered(76), nullptr);
  // Rows and columns count from 1 to 5, so row 0 and column 6 lie just outside the page and give
  // null.
  EXPECT_EQ(levelAt(kLevelPages[0], 0, 1), nullptr);
  EXPECT_EQ(levelAt(kLevelPages[2], 5, 6), nullptr);
}

}  // namespace
}  // namespace tiltwick::level_slots
