// Start-up: the engine and the game from nothing to the first drawn frame, headless and in a
// window; the bare cost of starting and ending the executable, which comes on top of it; and the
// memory a windowed game holds at the table.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/table_bench_setup.h"
#include "screens/startup.h"

extern char** environ;

namespace tiltwick::bench {
namespace {

void startup(benchmark::State& state) {
  engine::TempFolder documents;
  for (auto _ : state) {
    const engine::EngineConfig config = quietConfig(documents, true);
    libs::SharedState shared;
    engine::Engine engine(config);
    screens::startGame(engine, shared);
    engine.runFrame();
    engine.draw();
  }
}
BENCHMARK(startup)->Unit(benchmark::kMillisecond)->Iterations(20);

void startup_process(benchmark::State& state) {
  char program[] = TILTWICK_EXECUTABLE;
  char flag[] = "--version";
  char* argv[] = {program, flag, nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &quiet, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the executable");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(startup_process)->Unit(benchmark::kMillisecond)->Iterations(20);

// From nothing to the first frame handed to a window (SDL's dummy video driver when there is no
// display), the renderer chosen as a player's would be.
void startup_window(benchmark::State& state) {
  engine::TempFolder documents;
  for (auto _ : state) {
    const engine::EngineConfig config = quietConfig(documents, false);
    libs::SharedState shared;
    auto engine = std::make_unique<engine::Engine>(config);
    screens::startGame(*engine, shared);
    engine->runFrame();
    engine->draw();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(startup_window)->Unit(benchmark::kMillisecond)->Iterations(10);

// "VmRSS" or "VmHWM" of a process, in megabytes; 0 when it cannot be read.
double statusMegabytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024;
  return 0;
}

// The executable playing at the table in a window for two seconds: its resident memory then,
// and the most it held.
void window_memory(benchmark::State& state) {
  engine::TempFolder documents;
  char program[] = TILTWICK_EXECUTABLE;
  std::string folder = documents.path().string();
  std::vector<std::string> args{program, "--scene", "level1", "--documents", folder};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The game opens a window only where it sees a display; the video driver decides which.
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  if (!std::getenv("DISPLAY")) variables.emplace_back("DISPLAY=:0");
  std::vector<char*> env;
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  double resident = 0, peak = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &quiet, nullptr, argv.data(), env.data()) != 0) {
      state.SkipWithError("cannot start the executable");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    resident = statusMegabytes(pid, "VmRSS");
    peak = statusMegabytes(pid, "VmHWM");
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (resident == 0) state.SkipWithError("the game ended before it could be measured");
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["resident_mb"] = resident;
  state.counters["peak_mb"] = peak;
}
BENCHMARK(window_memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tiltwick::bench
