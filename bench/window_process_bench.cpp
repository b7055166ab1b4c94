// The game's executable in a window on a real X display, as a player runs it: from exec to the
// first frame shown, its resident memory and threads, and the processor time it takes while
// nothing happens on the screen. Each skips without an X display (bench/run gives it one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "bench/game_process.h"
#include "bench/x_display_watch.h"
#include "engine/timing/frame_rate.h"
#include "table/scene_catalogue.h"

namespace tiltwick::bench {
namespace {

constexpr std::chrono::seconds firstFrameTimeout{20};
// The title and the table as they open: its editor showing, nothing moving.
const char* const scenes[] = {table::sceneName(table::SceneId::title), "level1"};

std::unique_ptr<XDisplayWatch> watchOrSkip(benchmark::State& state) {
  auto watch = XDisplayWatch::open();
  if (!watch) state.SkipWithError("needs an X display: DISPLAY, SDL_VIDEODRIVER unset or x11");
  return watch;
}

// Waits until the game's window shows a frame; false (and the benchmark skipped) when it never
// does. The benchmark's loop then runs on without work: repetitions must count equal iterations.
bool shown(benchmark::State& state, XDisplayWatch& watch, const GameProcess& game) {
  if (!game.started()) state.SkipWithError("cannot start the game");
  else if (!watch.waitForFirstFrame(game.pid(), firstFrameTimeout))
    state.SkipWithError("the game showed no frame within 20 seconds");
  return !state.error_occurred();
}

// From posix_spawn to the first pixels of the title on the X server.
void startup_window(benchmark::State& state) {
  auto watch = watchOrSkip(state);
  if (!watch) return;
  std::string drawnBy;
  for (auto _ : state) {
    if (state.error_occurred()) continue;
    const auto start = std::chrono::steady_clock::now();
    GameProcess game;
    if (!shown(state, *watch, game)) continue;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    drawnBy = game.drawnBy();
  }
  state.SetLabel("x11, " + drawnBy);
}
BENCHMARK(startup_window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Two seconds after its first frame, on the title (0) or at the table (1).
void window_memory(benchmark::State& state) {
  auto watch = watchOrSkip(state);
  if (!watch) return;
  const char* scene = scenes[state.range(0)];
  double resident = 0, peak = 0, threads = 0;
  std::string drawnBy;
  for (auto _ : state) {
    if (state.error_occurred()) continue;
    GameProcess game(scene);
    if (!shown(state, *watch, game)) continue;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    resident = game.status("VmRSS");
    peak = game.status("VmHWM");
    threads = game.status("Threads");
    drawnBy = game.drawnBy();
  }
  state.counters["resident_mb"] = resident;
  state.counters["peak_mb"] = peak;
  state.counters["threads"] = threads;
  state.SetLabel(std::string("x11, ") + scene + ", " + drawnBy);
}
BENCHMARK(window_memory)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

// The processor time of 300 frames (ten seconds at the game's pace) with nothing happening, a
// second after the first frame, on the title (0) or at the table with its editor open (1).
void window_idle_cpu(benchmark::State& state) {
  constexpr int frames = 300;
  auto watch = watchOrSkip(state);
  if (!watch) return;
  const char* scene = scenes[state.range(0)];
  double seconds = 0;
  std::string drawnBy;
  for (auto _ : state) {
    if (state.error_occurred()) continue;
    GameProcess game(scene);
    if (!shown(state, *watch, game)) continue;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = game.cpuSeconds();
    const std::chrono::duration<double, std::milli> idle(frames * engine::frameMs);
    std::this_thread::sleep_for(idle);
    seconds = game.cpuSeconds() - before;
    drawnBy = game.drawnBy();
  }
  state.counters["cpu_s_per_300_frames"] = seconds;
  state.SetLabel(std::string("x11, ") + scene + ", " + drawnBy);
}
BENCHMARK(window_idle_cpu)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)
    ->Repetitions(3);

}  // namespace
}  // namespace tiltwick::bench
