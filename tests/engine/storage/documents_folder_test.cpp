/*
 * Exercises whole-file reads and replacements in a folder on the real disk, with the folder nested
 * inside a temporary one. The usual course is to write with replace(), disturb the folder through
 * the filesystem or a process limit, then compare the returned Status, what read() gives back and
 * the raw directory listing. The listing comes from the fixture's entries() rather than from the
 * class under test, so a leftover helper file shows up after failures as well as successes. The
 * default location is checked separately, as a plain function of its arguments.
 */
#include "engine/storage/documents_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>

#include "engine/storage/temp_folder.h"

namespace tiltwick::engine {
namespace {

namespace fs = std::filesystem;

class DocumentsFolderTest : public ::testing::Test {
 protected:
  // Must stay above docs: docs is built from this path, and reverse destruction order then lets
  // docs go first.
  engine::TempFolder temp;
  DocumentsFolder docs{temp.path() / "docs"};

  // Everything in the folder, so a test sees stray temporary files too.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(docs.path())) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified, so comparisons with a fixed list need the sort.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DocumentsFolderTest, MissingFileReadsAsNoneAndDoesNotExist) {
  // Nothing in the fixture creates the "docs" subfolder, so its presence shows that constructing
  // DocumentsFolder makes it.
  EXPECT_TRUE(fs::is_directory(docs.path()));
  EXPECT_EQ(docs.read("level3highscore.txt"), std::nullopt);
  EXPECT_FALSE(docs.exists("level3highscore.txt"));
}

TEST_F(DocumentsFolderTest, ReplaceWritesTheWholeContentAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(docs.replace("appRate.txt", "12345"));
  // The second content is shorter on purpose: writing "-1" over "12345" without truncating would
  // read back as "-1345".
  ASSERT_TRUE(docs.replace("appRate.txt", "-1"));
  EXPECT_TRUE(docs.exists("appRate.txt"));
  EXPECT_EQ(docs.read("appRate.txt"), "-1");
  EXPECT_EQ(entries(), std::vector<std::string>{"appRate.txt"});
}

TEST_F(DocumentsFolderTest, EmptyContentIsAFileThatExists) {
  ASSERT_TRUE(docs.replace("level1.txt", ""));
  EXPECT_TRUE(docs.exists("level1.txt"));
  // A missing file reads as nullopt, which does not equal "", so this tells an empty file from an
  // absent one.
  EXPECT_EQ(docs.read("level1.txt"), "");
}

TEST_F(DocumentsFolderTest, NamesThatCouldLeaveTheFolderAreRefusedEverywhere) {
  // Refusal goes beyond names that really climb out: "x..y" has no separator, and a backslash is
  // an ordinary character on Linux, yet both are turned down. The explicit length 3 keeps the
  // embedded zero byte; without it the string would end after "a".
  const std::string refused[] = {"",
                                 ".",
                                 "..",
                                 "../escape.txt",
                                 "a/b",
                                 "/etc/passwd",
                                 "sub\\x.txt",
                                 "x..y",
                                 std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DocumentsFolder::isPlainName(name));
    const Status result = docs.replace(name, "data");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error().find("refused"), std::string::npos);
    EXPECT_EQ(docs.read(name), std::nullopt);
    EXPECT_FALSE(docs.exists(name));
  }
  // "../escape.txt" taken relative to docs would land here, next to the folder.
  EXPECT_FALSE(fs::exists(temp.path() / "escape.txt"));
  EXPECT_TRUE(entries().empty());

  // Dots are fine at the start of a name or singly inside it; it is two in a row, or a name that
  // is just a dot, that gets refused.
  for (const char* name : {"level75blocks.txt", "settings.json", ".hidden", "a.b.c"}) {
    EXPECT_TRUE(DocumentsFolder::isPlainName(name)) << name;
  }
}

TEST_F(DocumentsFolderTest, AFailedWriteKeepsTheOldFileAndReportsWhy) {
  ASSERT_TRUE(docs.replace("level2blocks.txt", "old layout"));

  // A file-size limit makes the write itself fail; it binds root too.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process. With the signal ignored, the write past the
  // limit returns an error that replace() can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowering the soft limit alone keeps the hard limit where it was, so the process may raise it
  // back without privileges. The 4096 bytes written below far exceed 64.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status result = docs.replace("level2blocks.txt", std::string(4096, 'x'));
  // The limit and the handler are process-wide, so both are restored before any expectation can
  // fail or print, and before later tests write files.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("level2blocks.txt"), std::string::npos) << result.error();
  // The old text survives a write that broke off partway, so the new content cannot have gone
  // straight over the target.
  EXPECT_EQ(docs.read("level2blocks.txt"), "old layout");
  EXPECT_EQ(entries(), std::vector<std::string>{"level2blocks.txt"});
}

TEST_F(DocumentsFolderTest, ATargetThatIsAFolderIsLeftAloneAndTheFailureReported) {
  fs::create_directory(docs.path() / "level4.txt");
  // A file inside makes the folder non-empty; its survival shows that replace() did not clear the
  // folder away to make room for the new file.
  std::ofstream(docs.path() / "level4.txt" / "inside") << "kept";

  const Status result = docs.replace("level4.txt", "1");
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(result.error().empty());
  // exists() answers false although the path is there: a folder under that name does not count as
  // a stored file.
  EXPECT_FALSE(docs.exists("level4.txt"));
  EXPECT_EQ(docs.read("level4.txt"), std::nullopt);
  EXPECT_TRUE(fs::exists(docs.path() / "level4.txt" / "inside"));
  EXPECT_EQ(entries(), std::vector<std::string>{"level4.txt"});
}

TEST_F(DocumentsFolderTest, AVanishedFolderMakesWritesFailWithoutCrashing) {
  // The constructor already made the folder, so this covers its loss afterwards. replace() is
  // expected to fail and name the path, not to create the folder again.
  fs::remove_all(docs.path());
  const Status result = docs.replace("appRate.txt", "1");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find(docs.path().string()), std::string::npos) << result.error();
}

TEST_F(DocumentsFolderTest, OnlyRegularFilesUpToTheCapAreRead) {
  // The cap is inclusive and applies to reading: replace() accepts both files, read() returns the
  // one of exactly maxFileBytes, and a single byte more gives nullopt.
  const std::string atTheCap(DocumentsFolder::maxFileBytes, 'x');
  ASSERT_TRUE(docs.replace("full.txt", atTheCap));
  ASSERT_TRUE(docs.replace("over.txt", atTheCap + "x"));
  fs::create_directory(docs.path() / "folder.txt");
  fs::create_symlink("/dev/zero", docs.path() / "zeros.txt");
  ASSERT_EQ(::mkfifo((docs.path() / "pipe.txt").c_str(), 0600), 0);

  EXPECT_EQ(docs.read("full.txt"), atTheCap);
  // More than the cap is damaged, not a prefix of the file; devices, pipes and folders are
  // refused without reading from them (a pipe would block, /dev/zero never ends).
  for (const char* refused : {"over.txt", "folder.txt", "zeros.txt", "pipe.txt"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(docs.read(refused), std::nullopt);
  }
}

TEST_F(DocumentsFolderTest, LeftoverTemporaryFilesOfOurOwnAreSweptAndNothingElse) {
  ASSERT_TRUE(docs.replace("level3blocks.txt", "0,1"));
  // Leaving out the time backdates the file by an hour, which makes it old enough to be swept if
  // its name matches.
  const auto plant = [&](const std::string& name, std::optional<fs::file_time_type> when = {}) {
    std::ofstream(docs.path() / name) << "partial";
    // Has to follow the write, since writing sets the modification time to now. The stream above
    // is a temporary, closed by the end of its statement.
    fs::last_write_time(docs.path() / name,
                        when.value_or(fs::file_time_type::clock::now() - std::chrono::hours(1)));
  };
  // What a kill during a save leaves: our pattern, an hour old, full or empty.
  plant(".level3blocks.txt.a1B2c3");
  plant(".settings.json.ZZZZZZ");
  std::ofstream(docs.path() / ".level9highscore.txt.000000");
  fs::last_write_time(docs.path() / ".level9highscore.txt.000000",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_EQ(fs::file_size(docs.path() / ".level9highscore.txt.000000"), 0u);
  // Not ours, or a save that may still be in flight in another instance of the game.
  const std::vector<std::string> kept = {
      ".hidden", ".config.toolong1", ".x.abc12", ".level3blocks.txt.a1B2c!", "level3blocks.txt.a1B2c3",
      ".settings.json.Fresh1", ".folder.txt.abcdef", ".link.txt.abcdef", "level3blocks.txt"};
  for (const char* name : {".hidden", ".config.toolong1", ".x.abc12",
                                  ".level3blocks.txt.a1B2c!", "level3blocks.txt.a1B2c3"})
    plant(name);
  plant(".settings.json.Fresh1", fs::file_time_type::clock::now());
  fs::create_directory(docs.path() / ".folder.txt.abcdef");
  fs::create_symlink(docs.path() / "level3blocks.txt", docs.path() / ".link.txt.abcdef");

  docs.sweepLeftoverTemporaryFiles();

  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  // Comparing the full listing checks both directions at once: the three old leftovers are gone
  // and the nine kept names are all present.
  EXPECT_EQ(entries(), expected);
  EXPECT_EQ(docs.read("level3blocks.txt"), "0,1");
}

TEST(DefaultDocumentsPath, FollowsTheXdgDataFolder) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
  };
  // The first path wins only when it is absolute. Unset, empty and relative values all fall back
  // to .local/share under the home folder, and the application name is appended in either case.
  const Case cases[] = {
      {"/data/xdg", "/home/pat", "/data/xdg/tiltwick"},
      {nullptr, "/home/pat", "/home/pat/.local/share/tiltwick"},
      {"", "/home/pat", "/home/pat/.local/share/tiltwick"},
      {"relative/data", "/home/pat", "/home/pat/.local/share/tiltwick"},  // ignored: not absolute
  };
  for (const Case& c : cases) {
    // The message substitutes text for a null pointer because streaming a null char pointer is
    // undefined.
    EXPECT_EQ(defaultDocumentsPath(c.xdgDataHome, c.home, "tiltwick"), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

}  // namespace
}  // namespace tiltwick::engine
