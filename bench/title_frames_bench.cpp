// A cold start to the title's tenth frame in a window (SDL's dummy video driver without a
// display), paced at 30 frames a second as a window runs them. Timed: the longest of the ten
// frames (run and drawn; under 33 ms is on time). Counted: the first frame, the longest of the
// nine after it, the time from nothing to the first frame's end (the engine made and the game
// started before it), and the longest frame over every repetition.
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
  double worstMs = 0, toFirstFrameMs = 0, firstFrameMs = 0, laterFramesMs = 0;
  for (auto _ : state) {
    engine::TempFolder documents;  // outlives the engine
    libs::SharedState shared;
    const auto made = Clock::now();
    auto engine = std::make_unique<engine::Engine>(quietConfig(documents, false));
    screens::startGame(*engine, shared);
    long frames = 0, titleFrames = 0;
    double longestMs = 0, longestLaterMs = 0;
    auto nextFrame = Clock::now();
    while (titleFrames < 10) {
      std::this_thread::sleep_until(nextFrame);
      nextFrame += framePeriod;
      const auto start = Clock::now();
      engine->runFrame();
      engine->draw();
      const double ms = msSince(start);
      if (++frames == 1) {
        firstFrameMs += ms;
        toFirstFrameMs += msSince(made);
      }
      if (frames > 1) longestLaterMs = std::max(longestLaterMs, ms);
      longestMs = std::max(longestMs, ms);
      if (engine->scenes().currentName() == table::sceneName(table::SceneId::title)) ++titleFrames;
    }
    laterFramesMs += longestLaterMs;
    worstMs = std::max(worstMs, longestMs);
    state.SetIterationTime(longestMs / 1000);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
  const auto mean = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["first_frame_ms"] = mean(firstFrameMs);
  state.counters["to_first_frame_ms"] = mean(toFirstFrameMs);
  state.counters["later_frames_ms"] = mean(laterFramesMs);
}
BENCHMARK(title_frames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tiltwick::bench
