/*
 * Checks how one level's files are named, read and written, using a temporary folder that each
 * fixture test gets for itself. Tests write through a short-lived TableFiles and then look at the
 * folder directly through documents_, so they see what reached the disk. Failures are provoked by
 * putting a plain file where the folder was, and the log lines are gathered in logged_. Two free
 * functions, the parser for the stored best and the random range, are tested without files.
 */
#include "table/table_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/temp_folder.h"
#include "table/level_slot.h"

namespace tiltwick::table {
namespace {

TEST(LevelSlot, NamesCarryTheNumberWithoutPadding) {
  struct Case {
    int n;
    const char* scene;
    const char* loader;
    const char* blocks;
    const char* best;
    const char* marker;
    const char* hud;
  };
  const Case cases[] = {
      {7, "level7", "load-level-7", "level7blocks.txt", "level7highscore.txt", "level7.txt", "LEVEL 7"},
      {10, "level10", "load-level-10", "level10blocks.txt", "level10highscore.txt", "level10.txt", "LEVEL 10"},
  };
  for (const Case& c : cases) {
    const LevelSlot slot{c.n};
    EXPECT_EQ(slot.sceneName(), c.scene);
    EXPECT_EQ(slot.loaderName(), c.loader);
    EXPECT_EQ(slot.blocksFile(), c.blocks);
    EXPECT_EQ(slot.highScoreFile(), c.best);
    EXPECT_EQ(slot.markerFile(), c.marker);
    // The marker's text equals the scene name, so the table needs no extra column for it.
    EXPECT_EQ(slot.markerText(), c.scene);
    EXPECT_EQ(slot.hudText(), c.hud);
  }
}

class TableFilesTest : public ::testing::Test {
 protected:
  // Builds a new object on each call, so a value read back by a later call has come from the
  // folder and not from memory. The log callback captures this, so the result must not outlive the
  // fixture.
  TableFiles files(int level = 7) {
    return TableFiles(documents_, LevelSlot{level}, [this](const std::string& line) { logged_.push_back(line); });
  }
  std::optional<std::string> read(const std::string& name) { return documents_.read(name); }
  // A file where the folder should be: nothing can be written below it.
  void blockTheFolder() {
    // The folder has to go first, because a stream cannot open a path that is a directory. The
    // unnamed stream closes at the end of its statement, so the file is in place on return.
    std::filesystem::remove_all(folder_.path());
    std::ofstream(folder_.path()) << "x";
  }
  // Puts back an empty folder; anything stored before the block is gone.
  void unblockTheFolder() {
    std::filesystem::remove(folder_.path());
    std::filesystem::create_directory(folder_.path());
  }

  // Must stay above documents_, whose initialiser uses its path; members are built in order of
  // declaration.
  engine::TempFolder folder_;
  engine::DocumentsFolder documents_{folder_.path()};
  std::vector<std::string> logged_;
};

TEST_F(TableFilesTest, MissingBestFileIsCreatedHoldingFive) {
  EXPECT_EQ(files().readHighScoreFile(), "5");
  EXPECT_EQ(read("level7highscore.txt"), "5");
}

TEST_F(TableFilesTest, ExistingBestFileIsReadAndLeftAlone) {
  ASSERT_TRUE(documents_.replace("level7highscore.txt", " 2\n"));
  // The text comes back raw, with its space and line end. Turning it into a number is left to
  // parseBestResult.
  EXPECT_EQ(files().readHighScoreFile(), " 2\n");
  EXPECT_EQ(read("level7highscore.txt"), " 2\n");
}

TEST_F(TableFilesTest, WritesReplaceWholeFilesWithoutLineEnds) {
  files().writeHighScoreFile(3);
  files().writeHighScoreFile(2);
  EXPECT_EQ(read("level7highscore.txt"), "2");
  files().saveBlockLayout("0,2,0");
  // Shorter than the layout before it, so a write that did not cut the old text would leave ",0"
  // behind.
  files().saveBlockLayout("0,0");
  EXPECT_EQ(read("level7blocks.txt"), "0,0");
  EXPECT_EQ(files().loadBlockLayoutText(), "0,0");
}

TEST_F(TableFilesTest, MissingLayoutReadsEmptyAndCreatesNothing) {
  EXPECT_EQ(files().loadBlockLayoutText(), "");
  EXPECT_FALSE(documents_.exists("level7blocks.txt"));
}

TEST_F(TableFilesTest, MarkerIsWrittenOnceAndNeverChanged) {
  files(10).markLevelComplete();
  EXPECT_EQ(read("level10.txt"), "level10");
  // A different text makes a second write visible: "kept" would turn back into "level10".
  ASSERT_TRUE(documents_.replace("level10.txt", "kept"));
  files(10).markLevelComplete();
  EXPECT_EQ(read("level10.txt"), "kept");
}

TEST_F(TableFilesTest, UnwritableFolderStillReadsFive) {
  blockTheFolder();
  EXPECT_EQ(files().readHighScoreFile(), "5");
  files().writeHighScoreFile(2);
  files().markLevelComplete();
  EXPECT_EQ(files().loadBlockLayoutText(), "");
  unblockTheFolder();
}

TEST_F(TableFilesTest, EachFailedSaveLogsOneLineNamingItsFile) {
  blockTheFolder();
  const struct {
    const char* file;
    void (*save)(const TableFiles&);
  } cases[] = {
      {"level7highscore.txt", [](const TableFiles& f) { (void)f.readHighScoreFile(); }},  // the fresh "5"
      {"level7highscore.txt", [](const TableFiles& f) { f.writeHighScoreFile(2); }},
      {"level7.txt", [](const TableFiles& f) { f.markLevelComplete(); }},
      {"level7blocks.txt", [](const TableFiles& f) { f.saveBlockLayout("12,3"); }},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the count of one covers that call alone.
    logged_.clear();
    c.save(files());
    ASSERT_EQ(logged_.size(), 1u) << c.file;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(logged_[0].rfind(std::string(c.file) + " not saved: ", 0), 0u) << logged_[0];
  }
  logged_.clear();
  (void)files().loadBlockLayoutText();  // reads log nothing
  EXPECT_TRUE(logged_.empty());
  unblockTheFolder();
}

TEST(BestResultText, OnlyAWholeNumberFromOneToFiveCounts) {
  // Text that does not count gives 5, the same as a stored 5. The last case is too large for a
  // 32-bit int and must also end as 5, not as a wrapped number.
  const std::pair<const char*, int> cases[] = {
      {"1", 1}, {"4", 4}, {"5", 5}, {" 2\n", 2}, {"\t3 ", 3}, {"03", 3}, {"0003", 3},  // white space, zeros
      {"", 5},  {"  ", 5}, {"0", 5}, {"6", 5},  {"-2", 5},  {"+2", 5},  {"2.5", 5},
      {"2 3", 5}, {"two", 5}, {"1e0", 5}, {"99999999999", 5},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseBestResult(text), expected) << '"' << text << '"';
}

TEST(RandomBetween, RoundsHalvesUpSoTheEndsComeHalfAsOften) {
  // The draw is scaled by the span of 5 and rounded: 0.0999 gives 0.4995 and stays at 150, while
  // 0.9 gives 4.5 and reaches 155. Each end therefore owns a tenth of the draws and each inner
  // value a fifth.
  EXPECT_EQ(randomBetween(150, 155, 0.0), 150);
  EXPECT_EQ(randomBetween(150, 155, 0.0999), 150);
  EXPECT_EQ(randomBetween(150, 155, 0.1), 151);  // 0.5 rounds up
  EXPECT_EQ(randomBetween(150, 155, 0.8999), 154);
  EXPECT_EQ(randomBetween(150, 155, 0.9), 155);
  EXPECT_EQ(randomBetween(150, 155, 0.999999), 155);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(randomBetween(150, 155, i / 1000.0));
  EXPECT_EQ(seen, (std::set<int>{150, 151, 152, 153, 154, 155}));
}

}  // namespace
}  // namespace tiltwick::table
