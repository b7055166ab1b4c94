// One whole table frame, and the bare libraries' floor beneath it.
#include <benchmark/benchmark.h>

#include "bench/bare_frame.h"
#include "bench/table_bench_setup.h"

namespace tiltwick::bench {
namespace {

// Long enough for the emitters to reach the particle count they keep up from then on, so both
// benchmarks measure the same busy table.
constexpr int warmUpFrames = 150;

void warmUp(TableInPlay& table, unsigned& seed) {
  table.enterTable();
  table.startPlay();
  for (int i = 0; i < warmUpFrames; ++i) {
    table.startEveryEffect();
    table.keepBallInFlight(seed);
    table.engine().runFrame();
  }
}

// Input, physics, contacts, game logic, particles and drawing the 768 × 1136 view offscreen.
void frame(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  unsigned seed = 7;
  warmUp(table, seed);
  for (auto _ : state) {
    table.startEveryEffect();
    table.keepBallInFlight(seed);
    table.engine().runFrame();
    table.engine().draw();
  }
  state.counters["bodies"] = static_cast<double>(table.engine().physics().bodyCount());
  state.counters["particles"] = static_cast<double>(table.engine().particles().particleCount());
}
BENCHMARK(frame)->Arg(0)->Arg(45)->Arg(90)->Arg(179)->Unit(benchmark::kMillisecond);

// The same world stepped and the same SDL draw calls made straight through Box2D and SDL.
void frame_bare(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  unsigned seed = 7;
  warmUp(table, seed);
  BareFrame bare(table.engine());
  for (auto _ : state) bare.run();
  state.counters["draw_calls"] = static_cast<double>(bare.drawCalls());
  state.counters["particles"] = static_cast<double>(table.engine().particles().particleCount());
}
BENCHMARK(frame_bare)->Arg(0)->Arg(45)->Arg(90)->Arg(179)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tiltwick::bench
