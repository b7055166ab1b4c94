// From a level loader's entry to its table's tenth frame, paced at 30 frames a second as a window
// runs them: the longest frame (run and drawn) of the way in, on the run's first table entry.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "bench/table_bench_setup.h"
#include "engine/core/engine.h"
#include "engine/storage/temp_folder.h"
#include "libs/shared_state.h"
#include "screens/startup.h"

namespace tiltwick::bench {
namespace {

using Clock = std::chrono::steady_clock;

class FreshGame {
 public:
  FreshGame() {
    engine_ = std::make_unique<engine::Engine>(quietConfig(documents_));
    screens::startGame(*engine_, shared_);
    engine_->runFrame();  // the title
    engine_->draw();
  }
  engine::Engine& engine() { return *engine_; }

 private:
  engine::TempFolder documents_;  // outlives the engine
  libs::SharedState shared_;
  std::unique_ptr<engine::Engine> engine_;
};

void loader_to_table(benchmark::State& state) {
  const auto framePeriod = std::chrono::microseconds(33333);
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<FreshGame>();
    engine::Engine& engine = game->engine();
    state.ResumeTiming();
    engine.scenes().gotoScene("load-level-7", engine::Effect::crossfade);
    long tableFrames = 0;
    double longestMs = 0;
    auto nextFrame = Clock::now();
    while (tableFrames < 10) {
      std::this_thread::sleep_until(nextFrame);
      nextFrame += framePeriod;
      const auto start = Clock::now();
      engine.runFrame();
      engine.draw();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longestMs = std::max(longestMs, ms);
      if (engine.scenes().currentName() == "level7") ++tableFrames;
    }
    state.SetIterationTime(longestMs / 1000);
    worstMs = std::max(worstMs, longestMs);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(loader_to_table)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tiltwick::bench
