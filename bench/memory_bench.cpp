// Memory over many visits: a table entered 200 times and played for three seconds each time.
// Reports the resident size after the 10th and the 200th visit, the run's peak, and the heap in
// use after the 20th, 100th and 200th visit with its growth per visit over the last hundred
// (resident size can creep as freed memory fragments; the heap in use says whether anything is
// kept). The bounded caches of shrunk pictures, text and font sizes fill over the first few
// hundred visits, then the heap stays level.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "bench/table_bench_setup.h"

namespace tiltwick::bench {
namespace {

double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Allocated and not yet freed, large blocks that malloc maps on their own included.
double heapInUseMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void visits(benchmark::State& state) {
  for (auto _ : state) {
    TableInPlay table(179);
    unsigned seed = 11;
    double afterTenth = 0, heapAfterTwentieth = 0, heapAfterHundredth = 0;
    for (int visit = 1; visit <= 200; ++visit) {
      table.enterTable();
      table.startPlay();
      for (int frame = 0; frame < 90; ++frame) {
        table.startEveryEffect();
        table.keepBallInFlight(seed);
        table.engine().runFrame();
      }
      table.engine().draw();
      if (visit == 10) afterTenth = residentMegabytes();
      if (visit == 20) heapAfterTwentieth = heapInUseMegabytes();
      if (visit == 100) heapAfterHundredth = heapInUseMegabytes();
    }
    const double heapAtEnd = heapInUseMegabytes();
    state.counters["heap_visit20_MB"] = heapAfterTwentieth;
    state.counters["heap_visit100_MB"] = heapAfterHundredth;
    state.counters["heap_visit200_MB"] = heapAtEnd;
    state.counters["heap_growth_per_visit_KB"] = (heapAtEnd - heapAfterHundredth) * 1024.0 / 100.0;
    state.counters["rss_visit10_MB"] = afterTenth;
    state.counters["rss_visit200_MB"] = residentMegabytes();
    state.counters["peak_MB"] = peakMegabytes();
  }
}
// Once per process: the peak and the resident size are the process's, and a repetition would
// start from what the one before it left mapped.
BENCHMARK(visits)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace
}  // namespace tiltwick::bench
