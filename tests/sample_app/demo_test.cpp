/*
 * Tests the demo scene at two levels. The first tests drive it inside the process through the
 * harness, sending touches and then reading the puck, the label and rendered pixels. The others
 * start the built programs as separate processes and judge them by exit status, output text and
 * the files they write. A temporary folder holds the scripts and screenshots of those runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/render/offscreen_target.h"
#include "engine/storage/temp_folder.h"
#include "tests/sample_app/demo_scene.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace tiltwick::demo {
namespace {

using testing::Harness;
using testing::ProgramRun;
using testing::runProgram;

TEST(Demo, ADragMovesThePuckAndTheScreenshotShowsIt) {
  Harness h([](engine::Engine& e) { registerDemo(e); });
  h.enter("demo");
  auto* scene = dynamic_cast<DemoScene*>(h.engine().scenes().current());
  ASSERT_NE(scene, nullptr);

  h.down(1, 300, 700);
  h.move(1, 450, 850);  // off the puck's old place: focus keeps the touch on it
  h.move(1, 500, 900);
  h.up(1, 500, 900);
  h.step();
  EXPECT_EQ(scene->puck().x(), 500);
  EXPECT_EQ(scene->puck().y(), 900);
  EXPECT_EQ(scene->label().text(), "drags: 1");

  const auto shot = h.documents() / "demo.png";
  ASSERT_TRUE(h.screenshot(shot));
  auto& target = dynamic_cast<engine::OffscreenTarget&>(h.engine().renderTarget());
  // Content (500, 900) is pixel (584, 956) in the 768 × 1136 view.
  const engine::Color puck = target.readPixel(584, 956);
  // After the release the puck has its resting fill again, 250 red and 40 blue, against a
  // background with 255 blue.
  EXPECT_GT(puck.r, 200);
  EXPECT_LT(puck.b, 100);
  // 150 pixels to the left is well outside the puck's radius of 50, so the background shows there.
  const engine::Color sky = target.readPixel(584 - 150, 956);
  EXPECT_EQ(sky.b, 255);
  EXPECT_TRUE(h.missingAssets().empty());
}

TEST(Demo, ATouchThatIsNotANumberMovesNothing) {
  Harness h([](engine::Engine& e) { registerDemo(e); });
  h.enter("demo");
  auto* scene = dynamic_cast<DemoScene*>(h.engine().scenes().current());
  ASSERT_NE(scene, nullptr);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  h.down(1, 300, 700);
  h.move(1, nan, nan);
  // The x of 350 is a good number, but the y is not, and the move is dropped as a whole: x stays
  // at 300 as well.
  h.move(1, 350, std::numeric_limits<float>::infinity());
  h.step();
  EXPECT_EQ(scene->puck().x(), 300);
  EXPECT_EQ(scene->puck().y(), 700);
  h.move(1, 400, 800);  // the touch itself goes on
  h.up(1, 400, 800);
  h.step();
  EXPECT_EQ(scene->puck().x(), 400);
  EXPECT_EQ(scene->puck().y(), 800);
}

class Executable : public ::testing::Test {
 protected:
  std::string demo(const std::string& flags) {
    return std::string(TILTWICK_DEMO_EXECUTABLE) + " --headless --documents " + folder.string() + " " + flags;
  }
  std::filesystem::path write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a program is started to read it.
    std::ofstream(folder / name) << text;
    return folder / name;
  }
  engine::TempFolder temp;
  // Refers to the path held by temp, so temp must be declared first and live as long.
  const std::filesystem::path& folder = temp.path();
};

TEST_F(Executable, VersionAndHelp) {
  const ProgramRun version = runProgram(std::string(TILTWICK_EXECUTABLE) + " --version");
  EXPECT_EQ(version.status, 0);
  // Compared whole, line end included, so a change of name or version has to be made here too.
  EXPECT_EQ(version.output, "Tiltwick 1.2\n");
  const ProgramRun help = runProgram(std::string(TILTWICK_EXECUTABLE) + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
}

TEST_F(Executable, ScriptDragsThePuckAndWritesScreenshots) {
  // held.png is taken while the finger is down and after.png once it is lifted and a tap has
  // landed away from the puck. The waits let frames pass between the touches.
  const auto script = write("drag.txt",
                            "# drag the puck to the lower right\n"
                            "down 1 300 700\n"
                            "wait 1\n"
                            "move 1 480 880\n"
                            "wait 1\n"
                            "shot " + (folder / "held.png").string() + "\n"
                            "up 1 480 880\n"
                            "tap 100 100\n"
                            "wait 2\n"
                            "shot " + (folder / "after.png").string() + "\n");
  const ProgramRun run = runProgram(demo("--script " + script.string()));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder / "held.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "after.png"));
}

TEST_F(Executable, BadScriptStopsWithItsLineNumber) {
  const auto script = write("bad.txt", "wait 1\n\njump 3\n");
  const ProgramRun run = runProgram(demo("--script " + script.string()));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("line 3: unknown command 'jump'"), std::string::npos) << run.output;
}

TEST_F(Executable, UnknownSceneIsAnError) {
  const ProgramRun run = runProgram(demo("--scene nowhere --frames 1"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("no scene named 'nowhere'"), std::string::npos) << run.output;
}

TEST_F(Executable, TraceLinesGoToStandardErrorAsTheyAre) {
  const ProgramRun run = runProgram(std::string(TILTWICK_EXECUTABLE) + " --headless --trace --ads fail " +
                                    "--network online --frames 2 --documents " + folder.string());
  EXPECT_EQ(run.status, 0) << run.output;
  // Searching for both lines as one string demands that they follow each other directly, with
  // nothing before the second one's text.
  EXPECT_NE(run.output.find("settings write\nscene main-screen\n"), std::string::npos) << run.output;
  const ProgramRun bad = runProgram(std::string(TILTWICK_EXECUTABLE) + " --headless --ads maybe");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.output.find("--ads needs fill, fail or silent"), std::string::npos) << bad.output;
}

TEST_F(Executable, WithoutADisplayItSaysHowToRunHeadless) {
  // env removes both display variables for this one process, so the test gives the same result on
  // a desktop as on a machine without a screen.
  const ProgramRun run = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TILTWICK_EXECUTABLE));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tiltwick::demo
