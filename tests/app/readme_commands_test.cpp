// The README's headless commands, run as a newcomer would in a fresh checkout: each must work, and
// whatever they write must land in shots/, which git ignores, so the checkout stays clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/temp_folder.h"
#include "tests/support/program_run.h"

namespace tiltwick::testing {
namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(TILTWICK_SCRIPTS_DIR).parent_path().parent_path();

// The README's indented command lines that run the game headless or make a folder for it, with
// ./run (which builds first) replaced by the built game and trailing comments cut off.
std::vector<std::string> headlessCommands() {
  std::vector<std::string> commands;
  std::ifstream readme(sourceRoot / "README.md");
  for (std::string line; std::getline(readme, line);) {
    if (!line.starts_with("    ")) continue;
    std::string command = line.substr(4);
    if (const std::size_t comment = command.find("  #"); comment != std::string::npos) command.resize(comment);
    const bool runsHeadless = command.find("./run --headless") != std::string::npos;
    if (!runsHeadless && !command.starts_with("mkdir -p ")) continue;
    for (std::size_t at; (at = command.find("./run ")) != std::string::npos;)
      command.replace(at, 5, TILTWICK_EXECUTABLE);
    commands.push_back(command);
  }
  return commands;
}

TEST(ReadmeCommands, RunAndWriteNothingOutsideTheIgnoredShotsFolder) {
  const std::vector<std::string> commands = headlessCommands();
  ASSERT_FALSE(commands.empty()) << "no headless commands found in " << sourceRoot / "README.md";

  engine::TempFolder temp;
  const fs::path checkout = temp.path() / "checkout";
  fs::create_directories(checkout);
  fs::create_directory_symlink(sourceRoot / "tests", checkout / "tests");  // the scripts they name
  const std::string inCheckout = "cd " + checkout.string() + " && XDG_DATA_HOME=" +
                                 (temp.path() / "data").string() + " ";
  for (const std::string& command : commands) {
    const ProgramRun run = runProgram(inCheckout + "sh -c '" + command + "'");
    EXPECT_EQ(run.status, 0) << command << "\n" << run.output;
  }

  std::vector<std::string> strays;
  for (const fs::directory_entry& entry : fs::directory_iterator(checkout))
    if (entry.path().filename() != "tests" && entry.path().filename() != "shots")
      strays.push_back(entry.path().filename().string());
  EXPECT_TRUE(strays.empty()) << "written outside shots/: " << ::testing::PrintToString(strays);
  EXPECT_FALSE(fs::is_empty(checkout / "shots"));  // they did write their screenshots
  fs::remove(checkout / "tests");  // the link only, never the sources behind it
}

}  // namespace
}  // namespace tiltwick::testing
