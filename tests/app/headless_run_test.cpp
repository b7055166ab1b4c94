// The game's executable run headless as a maintainer would: the hint it gives without a display,
// and runs that repeat exactly for one seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/temp_folder.h"
#include "tests/support/program_run.h"

namespace tiltwick::testing {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

}  // namespace
}  // namespace tiltwick::testing
