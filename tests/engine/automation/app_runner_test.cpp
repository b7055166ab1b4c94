// The executable against hostile or unlucky input: what it refuses, what it leaves alone and how
// it stops when asked.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/storage/temp_folder.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace tiltwick::engine {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::runProgram;

// GoogleTest builds a new fixture for each test, so each one gets its own temporary folder and no
// run sees another's files. The helpers only build command lines; a test passes them to
// runProgram. The flags are pasted in as they stand, without quoting, so a test can use shell
// syntax in them.
class AppRunner : public ::testing::Test {
 protected:
  // The demo executable: the same runner and flags as the game, on a scene that saves nothing.
  std::string demo(const std::string& flags) const {
    return std::string(TILTWICK_DEMO_EXECUTABLE) + " --headless --documents " + documents().string() + " " + flags;
  }
  std::string game(const std::string& flags) const {
    return std::string(TILTWICK_EXECUTABLE) + " --headless --documents " + documents().string() + " " + flags;
  }
  // The unnamed stream closes at the end of its statement, so the whole text is on disk before the
  // path is handed to a program. A file of that name is overwritten.
  fs::path write(const std::string& name, const std::string& text) const {
    std::ofstream(folder() / name) << text;
    return folder() / name;
  }
  const fs::path& folder() const { return temp.path(); }
  // Only names the folder. Unless a test creates it first, the program under test has to make it.
  fs::path documents() const { return folder() / "docs"; }

  TempFolder temp;
};

// A run ended by a signal gives -1, which no exit status can equal (they are 0 to 255), so a crash
// fails both the checks for 0 and those for 1.
int exitCode(const ProgramRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

TEST_F(AppRunner, AScreenshotNeverReplacesWhatIsNotAPictureFile) {
  const fs::path kept = write("kept.txt", "kept");
  // The link leads to an ordinary file, so a check that followed it would find nothing wrong; the
  // link itself has to be looked at.
  fs::create_symlink(kept, folder() / "link.png");
  const struct {
    const char* name;
    std::string flags;
    std::string shown;
  } cases[] = {
      {"a device", "--frames 1 --screenshot /dev/null", "\"/dev/null\": something that is not a regular file"},
      {"a link", "--frames 1 --screenshot " + (folder() / "link.png").string(), "link.png\": something that"},
      {"a missing folder", "--frames 1 --screenshot " + (folder() / "made" / "x.png").string(), "no such folder"},
      {"a script's shot", "--script " + write("shot.txt", "wait 1\nshot /dev/null\n").string(),
       "shot.txt: line 2: cannot write \"/dev/null\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(demo(c.flags));
    EXPECT_EQ(exitCode(run), 1) << run.output;
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
  }
  // The messages alone do not prove that nothing was touched. Writing a new file and renaming it
  // over the target would turn the device or the link into a regular file, so both are looked at
  // again, and the missing folder must still be missing.
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
  EXPECT_TRUE(fs::is_symlink(folder() / "link.png"));
  EXPECT_FALSE(fs::exists(folder() / "made"));
  // A picture file is replaced as ever, and the documents folder is the one folder made.
  write("old.png", "an older picture");
  EXPECT_EQ(exitCode(runProgram(demo("--frames 1 --screenshot " + (folder() / "old.png").string()))), 0);
  // The old text is 16 bytes long, so a size above 1000 shows that a picture took its place.
  EXPECT_GT(fs::file_size(folder() / "old.png"), 1000u);
  EXPECT_TRUE(fs::is_directory(documents()));
}

TEST_F(AppRunner, InputThatIsNotAFileOrTooLargeIsRefused) {
  fs::create_directory(folder() / "scripts");
  // One byte over 1 MiB, and all of it one '#' comment, so the content gives no reason to refuse
  // it and only the size can.
  const std::string tooLarge(1024 * 1024 + 1, '#');
  const struct {
    const char* name;
    std::string flags;
    std::string shown;
  } cases[] = {
      {"a folder as script", "--script " + (folder() / "scripts").string(), "scripts: not a regular file"},
      {"an endless device as script", "--script /dev/zero", "/dev/zero: not a regular file"},
      {"a missing script", "--script " + (folder() / "none.txt").string(), "none.txt: no such file"},
      {"a script over the cap", "--script " + write("big.txt", tooLarge).string(), "big.txt: larger than"},
      {"a missing assets folder", "--frames 1 --assets " + (folder() / "no-assets").string(),
       "no assets folder at " + (folder() / "no-assets").string()},
      {"too many frames", "--frames 100000001", "--frames takes at most 100000000 frames"},
      {"too long a wait", "--script " + write("wait.txt", "wait 100000001\n").string(),
       "line 1: wait takes at most 100000000 frames"},
      {"a number that is not one", "--script " + write("nan.txt", "tap 10 nan\n").string(),
       "line 1: bad number in 'tap X Y'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading /dev/zero would never end. `timeout` stops such a run after 20 seconds and exits
    // with 124, which fails the check for 1 instead of hanging the tests.
    const ProgramRun run = runProgram("timeout 20 " + demo(c.flags));
    EXPECT_EQ(exitCode(run), 1) << run.output;
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output;
  }
  // A folder lacking files still plays, with each missing one named.
  fs::create_directory(folder() / "few-assets");
  // This folder exists but is empty, unlike no-assets above, which is missing altogether and ends
  // the run with 1.
  const ProgramRun run = runProgram(demo("--frames 2 --assets " + (folder() / "few-assets").string()));
  EXPECT_EQ(exitCode(run), 0) << run.output;
}

TEST_F(AppRunner, UntrustedBytesAreEscapedInErrors) {
  // The shell's printf makes the real bytes: octal 033 is ESC (0x1b) and 007 is BEL. Printed raw,
  // they would clear the terminal and set its title. The double quotes keep the result one
  // argument.
  const ProgramRun scene = runProgram(demo("--frames 1 --scene \"$(printf 'x\\033[2J\\033]0;t\\007')\""));
  EXPECT_EQ(exitCode(scene), 1);
  EXPECT_NE(scene.output.find("no scene named 'x\\x1b[2J\\x1b]0;t\\x07'"), std::string::npos) << scene.output;
  // The raw byte may appear nowhere in the output, not just be escaped in the one message.
  EXPECT_EQ(scene.output.find('\x1b'), std::string::npos);

  // At 100,000 bytes the file is well under the size that is refused above, so it is read and
  // fails in the parser. The limit of 400 covers everything the run prints.
  const std::string longWord(100'000, 'w');
  const ProgramRun script = runProgram(demo("--script " + write("long.txt", longWord + " 1\n").string()));
  EXPECT_EQ(exitCode(script), 1);
  EXPECT_NE(script.output.find("line 1: unknown command 'www"), std::string::npos);
  EXPECT_LT(script.output.size(), 400u);
}

TEST_F(AppRunner, LeftoverTemporaryFilesAreSweptAtStartUp) {
  fs::create_directories(documents());
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  // The first two names have the form of a temporary file: a dot, the real file's name, a dot and
  // six characters. The other two each lack part of that form and must survive, although they are
  // just as old.
  for (const char* name : {".level1blocks.txt.Ab12Cd", ".level1highscore.txt.zzzzzz", ".mine", "notes.txt"}) {
    std::ofstream(documents() / name) << "partial";
    // Set after the stream has closed, since writing out its text would renew the time.
    fs::last_write_time(documents() / name, old);
  }
  const ProgramRun run = runProgram(game("--frames 1"));
  EXPECT_EQ(exitCode(run), 0) << run.output;
  EXPECT_FALSE(fs::exists(documents() / ".level1blocks.txt.Ab12Cd"));
  EXPECT_FALSE(fs::exists(documents() / ".level1highscore.txt.zzzzzz"));
  EXPECT_TRUE(fs::exists(documents() / ".mine"));
  EXPECT_TRUE(fs::exists(documents() / "notes.txt"));
}

// A headless run started in the background and stopped by a signal, as `timeout` or Ctrl-C do.
class Stopping : public AppRunner {
 protected:
  // What became of the child. `status` is in waitpid's form and needs the W... macros; when
  // `inTime` is false it describes the SIGKILL sent here, not an answer to the signal under test.
  struct Ended {
    bool inTime = false;
    int status = 0;
    std::string output;
  };
  // Starts the game in a child process, waits for its first file, sends the signal and collects
  // the outcome. The documents folder must exist and be empty beforehand: is_empty throws on a
  // missing folder, and a leftover file would end the wait before the game is running.
  Ended runAndSignal(const std::string& flags, int signal) {
    const fs::path log = folder() / "run.log";
    const pid_t child = ::fork();
    // `exec` makes the shell become the game, so `child` is the game's own process and the signal
    // reaches it directly. If the shell cannot be started, _exit leaves without running the test
    // program's own clean-up in the child.
    if (child == 0) {
      ::execl("/bin/sh", "sh", "-c", ("exec " + game(flags) + " > " + log.string() + " 2>&1").c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The game is running frames once level 1 has written its first file.
    Ended ended;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::is_empty(documents()) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(child, signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      // With WNOHANG the call returns 0 while the child still runs, so this polls every 20 ms
      // instead of blocking past the deadline.
      if (::waitpid(child, &ended.status, WNOHANG) == child) {
        ended.inTime = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An overdue child is killed and then waited for, so it does not outlive the test and has
    // stopped writing its log before that is read.
    if (!ended.inTime) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &ended.status, 0);
    }
    std::ifstream in(log);
    ended.output.assign(std::istreambuf_iterator<char>(in), {});
    return ended;
  }
  void SetUp() override { fs::create_directories(documents()); }
};

TEST_F(Stopping, SigtermAndSigintEndAHeadlessRun) {
  const struct {
    const char* name;
    std::string flags;
    int signal;
  } cases[] = {
      {"SIGTERM, counted frames", "--frames 100000000 --screenshot " + (folder() / "end.png").string(), SIGTERM},
      {"SIGINT, counted frames", "--frames 100000000", SIGINT},
      {"SIGTERM, a script's wait", "--script " + write("long.txt", "wait 100000000\n").string(), SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files saved by the case before would make runAndSignal send its signal too early.
    fs::remove_all(documents());
    fs::create_directories(documents());
    const Ended ended = runAndSignal(c.flags, c.signal);
    ASSERT_TRUE(ended.inTime) << ended.output;
    // A signal that is not handled kills the process and leaves no exit status; the run has to
    // notice it and exit by itself with 1.
    ASSERT_TRUE(WIFEXITED(ended.status)) << "ended by signal " << WTERMSIG(ended.status);
    EXPECT_EQ(WEXITSTATUS(ended.status), 1);
    EXPECT_NE(ended.output.find("stopped by a signal"), std::string::npos) << ended.output;
    // The run did not reach its end, so its screenshot is not taken; no save is left half-made.
    EXPECT_FALSE(fs::exists(folder() / "end.png"));
    for (const auto& entry : fs::directory_iterator(documents()))
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

TEST(StopRequest, AQuitFromTheSystemEndsTheRunAsClosingTheWindowDoes) {
  testing::Harness h;
  std::vector<std::string> heard;
  const TaskHandle listening =
      h.engine().device().addSystemEventListener([&](const SystemEvent& e) { heard.push_back(systemEventName(e.type)); });
  // Asking while no quit is waiting answers no and tells the listeners nothing.
  EXPECT_FALSE(h.engine().stopRequested());
  EXPECT_TRUE(heard.empty());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  // No frame is stepped after the push, so it is this question itself that picks up the waiting
  // event and passes it on to the device and its listeners.
  EXPECT_TRUE(h.engine().stopRequested());
  EXPECT_TRUE(h.engine().interrupted());
  EXPECT_TRUE(h.engine().device().quitRequested());
  EXPECT_TRUE(h.engine().stopRequested());  // told once
  EXPECT_EQ(heard, std::vector<std::string>{"applicationExit"});
}

}  // namespace
}  // namespace tiltwick::engine
