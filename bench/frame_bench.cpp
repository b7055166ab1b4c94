// One whole table frame, and the bare libraries' floor beneath it.
#include <benchmark/benchmark.h>

#include "bench/bare_frame.h"
#include "bench/table_bench_setup.h"

namespace tiltwick::bench {
namespace {

// Input, physics, contacts, game logic, particles and drawing the 768 × 1136 view offscreen.
void frame(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  table.enterTable();
  table.startPlay();
  unsigned seed = 7;
  for (int i = 0; i < 30; ++i) table.engine().runFrame();  // warm up the particle arrays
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

// The same world stepped and the same pictures drawn straight through Box2D and SDL.
void frame_bare(benchmark::State& state) {
  TableInPlay table(static_cast<int>(state.range(0)));
  table.enterTable();
  table.startPlay();
  unsigned seed = 7;
  for (int i = 0; i < 30; ++i) {
    table.startEveryEffect();
    table.engine().runFrame();
  }
  table.keepBallInFlight(seed);
  BareFrame bare(table.engine());
  for (auto _ : state) bare.run();
}
BENCHMARK(frame_bare)->Arg(0)->Arg(45)->Arg(90)->Arg(179)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tiltwick::bench
