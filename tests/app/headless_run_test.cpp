// The game's executable run headless as a maintainer would: the hint it gives without a display,
// runs that repeat exactly for one seed, and the traced way into a level with each ad answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/temp_folder.h"
#include "tests/support/program_run.h"

namespace tiltwick::testing {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a run's output that begin with one of the prefixes, in order.
std::vector<std::string> linesStartingWith(const std::string& output, const std::vector<std::string>& prefixes) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    for (const std::string& prefix : prefixes)
      if (line.starts_with(prefix)) {
        lines.push_back(line);
        break;
      }
  return lines;
}

class HeadlessRun : public ::testing::Test {
 protected:
  // Runs the game in a folder of its own (fresh saves, screenshots written there).
  ProgramRun play(const std::string& run, const std::string& flags) {
    const fs::path folder = temp.path() / run;
    fs::create_directories(folder / "documents");
    return runProgram("cd " + folder.string() + " && " + TILTWICK_EXECUTABLE +
                      " --headless --documents documents " + flags);
  }
  fs::path script(const std::string& text) {
    const fs::path file = temp.path() / "script.txt";
    std::ofstream(file) << text;
    return file;
  }
  engine::TempFolder temp;
};

TEST_F(HeadlessRun, TheNoDisplayHintNamesASceneThatRuns) {
  const ProgramRun hint = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TILTWICK_EXECUTABLE));
  ASSERT_NE(hint.status, 0);
  const std::size_t flag = hint.output.find("--scene ");
  ASSERT_NE(flag, std::string::npos) << hint.output;
  const std::size_t nameStart = flag + 8;
  const std::string scene = hint.output.substr(nameStart, hint.output.find(' ', nameStart) - nameStart);

  const ProgramRun run = play("hinted", "--scene " + scene + " --frames 2");
  EXPECT_EQ(run.status, 0) << "scene '" << scene << "': " << run.output;
}

// The start-up for the second ad network runs only when asked for by name, and writes no settings.
TEST_F(HeadlessRun, TheSecondAdNetworksStartUpIsChosenByItsFlagAndListedInTheHelp) {
  const struct {
    const char* run;
    const char* flags;
    bool settingsWritten;
  } runs[] = {{"own", "", true}, {"second", "--start-up second-ad-network", false}};
  for (const auto& r : runs) {
    const ProgramRun done = play(r.run, std::string(r.flags) + " --trace --frames 3");
    ASSERT_EQ(done.status, 0) << r.run << ": " << done.output;
    EXPECT_NE(done.output.find("scene main-screen"), std::string::npos) << done.output;
    EXPECT_EQ(fs::exists(temp.path() / r.run / "documents" / "settings.json"), r.settingsWritten) << r.run;
  }
  const ProgramRun unknown = play("unknown", "--start-up third");
  EXPECT_NE(unknown.status, 0);
  EXPECT_NE(unknown.output.find("no start-up named 'third'"), std::string::npos) << unknown.output;
  const ProgramRun help = runProgram(std::string(TILTWICK_EXECUTABLE) + " --help");
  EXPECT_NE(help.output.find("--start-up NAME"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("second-ad-network"), std::string::npos) << help.output;
  for (const char* scene : {"main-screen,", "level1 … level75,", "load-level-1 … load-level-75\n"})
    EXPECT_NE(help.output.find(scene), std::string::npos) << scene << "\n" << help.output;
  const ProgramRun nowhere = play("nowhere", "--scene nowhere --frames 1");
  EXPECT_NE(nowhere.status, 0);
  EXPECT_NE(nowhere.output.find("no scene named 'nowhere' (--help lists them)"), std::string::npos) << nowhere.output;
}

// Blocks placed (their colours drawn at random), a launch, the ball's trail and the sparks.
constexpr const char* kPlayScript =
    "scene level1\n"
    "wait 5\n"
    "tap 168.5 920\n"
    "tap 379 159\n"
    "tap 262 276\n"
    "tap 301 276\n"
    "tap 30 780\n"
    "wait 20\n"
    "down 1 561 770\n"
    "move 1 561 830\n"
    "move 1 561 900\n"
    "wait 5\n"
    "up 1 561 900\n"
    "wait 12\n"
    "shot flight.png\n"
    "wait 20\n"
    "shot later.png\n";

TEST_F(HeadlessRun, OneScriptRunTwiceWritesTheSameScreenshotsByteForByte) {
  const fs::path playScript = script(kPlayScript);
  const struct {
    const char* name;
    const char* flags;
  } runs[] = {{"default-1", ""}, {"default-2", ""}, {"seed-7-a", "--seed 7"}, {"seed-7-b", "--seed 7"}};
  for (const auto& run : runs) {
    const ProgramRun done = play(run.name, std::string(run.flags) + " --script " + playScript.string());
    ASSERT_EQ(done.status, 0) << run.name << ": " << done.output;
  }

  const struct {
    const char* first;
    const char* second;
    bool same;
  } comparisons[] = {
      {"default-1", "default-2", true},  // the fixed headless seed
      {"seed-7-a", "seed-7-b", true},
      {"default-1", "seed-7-a", false},  // the seed reaches the draws
  };
  for (const auto& c : comparisons) {
    for (const char* shot : {"flight.png", "later.png"}) {
      const std::string a = fileBytes(temp.path() / c.first / shot);
      const std::string b = fileBytes(temp.path() / c.second / shot);
      ASSERT_FALSE(a.empty()) << c.first << "/" << shot;
      EXPECT_EQ(a == b, c.same) << c.first << " and " << c.second << ": " << shot;
    }
  }
}

// The way a player takes into a level on the second page, with --trace: the title, LEVELS, Next, level
// 27, its loader and its table, each reported as it is entered; the table keeps its best score.
TEST_F(HeadlessRun, TheTracedWayFromTheTitleIntoALevelOnTheSecondPageShowsEveryScene) {
  fs::create_directories(temp.path() / "walk" / "shots");  // the script's screenshots go there
  const ProgramRun run =
      play("walk", std::string("--trace --script ") + TILTWICK_SCRIPTS_DIR + "/level_flow.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> expected{"scene main-screen", "scene levels",        "scene load-levels2",
                                          "scene levels2",     "scene load-level-27", "scene level27"};
  EXPECT_EQ(linesStartingWith(run.output, {"scene "}), expected) << run.output;
  EXPECT_TRUE(fs::is_regular_file(temp.path() / "walk" / "documents" / "level27highscore.txt"));
  EXPECT_TRUE(fs::is_regular_file(temp.path() / "walk" / "shots" / "level27.png"));
}

// The second table start of a run is an ad turn; each answer of --ads shows in the trace.
TEST_F(HeadlessRun, EachAdAnswerOfTheCommandLineReachesTheSecondStartsAdTurn) {
  const fs::path twoStarts = script("scene load-level-7\nwait 20\nscene load-level-7\nwait 300\n");
  const struct {
    const char* flag;
    std::vector<std::string> trace;
  } cases[] = {
      {"fill", {"scene load-level-7", "scene level7", "scene load-level-7", "ad load", "ad show", "ad hidden",
                "scene level7"}},
      {"fail", {"scene load-level-7", "scene level7", "scene load-level-7", "ad load", "scene level7"}},
      {"silent", {"scene load-level-7", "scene level7", "scene load-level-7", "ad load", "scene level7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    const ProgramRun run =
        play(std::string("ads-") + c.flag, std::string("--trace --ads ") + c.flag + " --script " + twoStarts.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(linesStartingWith(run.output, {"scene load-level", "scene level", "ad "}), c.trace) << run.output;
  }
}

// The title screen offers the rating when its file exists; an answer that names none of the
// alert's three buttons ends the run with an error, whether the alert shows during the script or
// in the frames after it.
TEST_F(HeadlessRun, AnAnswerBeyondTheRatingAlertsButtonsEndsTheRunWithAnError) {
  const struct {
    const char* run;
    const char* script;
    const char* frames;
    const char* error;
  } cases[] = {
      {"during", "answer 4\nwait 100\n", "", "script.txt: line 1: answer 4 names no button"},
      {"after", "# shown once the script is done\nanswer 7\n", "--frames 100",
       "script.txt: line 2: answer 7 names no button"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run);
    const fs::path documents = temp.path() / c.run / "documents";
    fs::create_directories(documents);
    std::ofstream(documents / "appRate.txt") << "2";
    const ProgramRun run = play(c.run, std::string("--network online --script ") + script(c.script).string() + " " + c.frames);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
    EXPECT_EQ(fileBytes(documents / "appRate.txt"), "2");
  }
}

}  // namespace
}  // namespace tiltwick::testing
