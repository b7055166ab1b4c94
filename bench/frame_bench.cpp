// One whole table frame headless and in a window, the bare libraries' floor beneath it, and the
// cost of merely copying a frame's pixels once.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "bench/bare_frame.h"
#include "bench/table_bench_setup.h"
#include "bench/window_label.h"
#include "engine/render/window_target.h"

namespace tiltwick::bench {
namespace {

// Long enough for the emitters to reach the particle count they keep up from then on, so every
// benchmark here measures the same table from one frame to the next.
constexpr int warmUpFrames = 150;
// The headless view's size; a window is given the same, so both fill as many pixels.
constexpr int viewWidth = 768, viewHeight = 1136;

void runFrames(benchmark::State& state, TableInPlay& table, unsigned& seed,
               Effects effects = Effects::all) {
  const std::size_t bodies = table.engine().physics().bodyCount();
  for (auto _ : state) {
    table.playFrame(seed, effects);
    table.engine().draw();
  }
  if (table.engine().physics().bodyCount() != bodies)
    state.SkipWithError("blocks were knocked out while timing");
  state.counters["bodies"] = static_cast<double>(bodies);
  state.counters["particles"] = static_cast<double>(table.engine().particles().particleCount());
}

// Input, physics, contacts, game logic, particles and drawing the 768 × 1136 view offscreen.
void frame(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  unsigned seed = 7;
  table.warmUp(seed, warmUpFrames);
  runFrames(state, table, seed);
}
BENCHMARK(frame)->Arg(0)->Arg(45)->Arg(90)->Arg(179)->Unit(benchmark::kMillisecond);

// The same table as it is played: only the emitters the game starts itself (the trail behind a
// fast ball; the stars' dust waits for a new best) and a block's sparks every so often.
void frame_play(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  unsigned seed = 7;
  table.warmUp(seed, warmUpFrames, Effects::asPlayed);
  runFrames(state, table, seed, Effects::asPlayed);
}
BENCHMARK(frame_play)->Arg(179)->Unit(benchmark::kMillisecond);

// The same frame in a 768 × 1136 window on the video driver the environment picks (bench/run
// runs it on dummy and on x11), drawn by the renderer the argument names and handed to the window.
void window_frame(benchmark::State& state) {
  const auto renderer = static_cast<engine::RendererChoice>(state.range(0));
  TableInPlay table(179, true, renderer);
  auto& window = dynamic_cast<engine::WindowTarget&>(table.engine().renderTarget());
  SDL_SetWindowSize(window.window(), viewWidth, viewHeight);
  unsigned seed = 7;
  table.warmUp(seed, warmUpFrames);
  runFrames(state, table, seed);
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window.window(), &width, &height);
  state.counters["width"] = width;
  state.counters["height"] = height;
  state.counters["composed"] = window.composes();
  state.SetLabel(windowLabel(window));
}
BENCHMARK(window_frame)
    ->Arg(static_cast<int>(engine::RendererChoice::software))
    ->Arg(static_cast<int>(engine::RendererChoice::gpu))
    ->Unit(benchmark::kMillisecond);

// The same world stepped and the same SDL draw calls made straight through Box2D and SDL.
void frame_bare(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  unsigned seed = 7;
  table.warmUp(seed, warmUpFrames);
  BareFrame bare(table.engine());
  for (auto _ : state) bare.run();
  state.counters["draw_calls"] = static_cast<double>(bare.drawCalls());
  state.counters["particles"] = static_cast<double>(table.engine().particles().particleCount());
}
BENCHMARK(frame_bare)->Arg(0)->Arg(45)->Arg(90)->Arg(179)->Unit(benchmark::kMillisecond);

// One 768 × 1136 frame of 32-bit pixels copied once: no frame can be drawn faster.
void frame_floor(benchmark::State& state) {
  const std::size_t words = static_cast<std::size_t>(viewWidth) * viewHeight;
  std::vector<std::uint32_t> from(words, 0xFF203040), to(words);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), words * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * words * 4));
}
BENCHMARK(frame_floor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tiltwick::bench
