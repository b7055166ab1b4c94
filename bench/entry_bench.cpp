// Building "level1" from its files with a full layout and drawing its first frame: warm (pictures
// decoded before) and the run's first (decoding them).
#include <benchmark/benchmark.h>

#include "bench/table_bench_setup.h"

namespace tiltwick::bench {
namespace {

void entry_warm(benchmark::State& state) {
  TableInPlay table(179);
  table.enterTable();
  table.engine().draw();  // decodes every picture once
  for (auto _ : state) {
    table.enterTable();
    table.engine().draw();  // an entry's first frame, as the player waits for it
  }
}
BENCHMARK(entry_warm)->Unit(benchmark::kMillisecond);

void entry_cold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<TableInPlay>(179);
    state.ResumeTiming();
    table->enterTable();
    table->engine().draw();  // the first frame loads the pictures
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(entry_cold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tiltwick::bench
