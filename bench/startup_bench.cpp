// Start-up: the engine and the game from nothing to the first drawn frame, headless, and the bare
// cost of starting and ending the executable, which comes on top of it. A player's start, exec to
// the first frame in a window, is startup_window.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
}  // namespace tiltwick::bench
