// A cold start to the title's tenth frame in a window (SDL's dummy video driver without a
// display), paced at 30 frames a second as a window runs them: the longest frame (run and drawn)
// of the ten, and how long the engine took from nothing to its first drawn frame.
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
#include "table/scene_catalogue.h"

namespace tiltwick::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void title_frames(benchmark::State& state) {
  const auto framePeriod = std::chrono::microseconds(33333);
  double worstMs = 0, toFirstFrameMs = 0;
  for (auto _ : state) {
    engine::TempFolder documents;  // outlives the engine
    libs::SharedState shared;
    const auto made = Clock::now();
    auto engine = std::make_unique<engine::Engine>(quietConfig(documents, false));
    screens::startGame(*engine, shared);
    long frames = 0, titleFrames = 0;
    double longestMs = 0;
    auto nextFrame = Clock::now();
    while (titleFrames < 10) {
      std::this_thread::sleep_until(nextFrame);
      nextFrame += framePeriod;
      const auto start = Clock::now();
      engine->runFrame();
      engine->draw();
      longestMs = std::max(longestMs, msSince(start));
      if (++frames == 1) toFirstFrameMs += msSince(made);
      if (engine->scenes().currentName() == table::sceneName(table::SceneId::title)) ++titleFrames;
    }
    state.SetIterationTime(longestMs / 1000);
    worstMs = std::max(worstMs, longestMs);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["to_first_frame_ms"] =
      benchmark::Counter(toFirstFrameMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(title_frames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tiltwick::bench
