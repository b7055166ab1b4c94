/*
 * Starts the executable as a child process with its output discarded and measures it from outside
 * through /proc. Each query opens its file anew, so it reports the moment of the call. The
 * destructor ends the child and collects it.
 */
#include "bench/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace tiltwick::bench {

GameProcess::GameProcess(const std::string& scene) {
  std::vector<std::string> args{TILTWICK_EXECUTABLE, "--documents", documents_.path().string()};
  if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
  // These pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
  // list ends with a null, as exec requires.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  // After a failed spawn the pid is unspecified, so it is set to 0, which started() reads as not
  // running.
  if (posix_spawn(&pid_, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&quiet);
}

GameProcess::~GameProcess() {
  if (!started()) return;
  kill(pid_, SIGKILL);
  int status = 0;
  // Reaps the killed child, which would otherwise stay behind as a zombie.
  waitpid(pid_, &status, 0);
}

double GameProcess::status(const std::string& field) const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    // A starts-with test; the colon keeps a field from matching a longer name.
    if (line.rfind(field + ":", 0) != 0) continue;
    const double value = std::atof(line.c_str() + field.size() + 1);
    // "VmRSS: 51200 kB" gives 50, while "Threads: 4" has no unit and stays 4.
    return line.find("kB") != std::string::npos ? value / 1024 : value;
  }
  return 0;
}

double GameProcess::cpuSeconds() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields after it are plain numbers, user and
  // system time the 12th and 13th of them.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  // The kernel counts in clock ticks: at 100 a second, 250 user and 50 system ticks make 3
  // seconds.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string GameProcess::drawnBy() const {
  std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/libGL") != std::string::npos) return "OpenGL loaded";
  return "our compositor, no OpenGL loaded";
}

}  // namespace tiltwick::bench
