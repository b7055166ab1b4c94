#pragma once
// The helpers that need the process: its random generator, its clock and the network probe.
// Making a Common seeds the generator with the time in whole seconds. The pure helpers are free
// functions beside it (rounding.h, text_fields.h, colour_fractions.h, object_geometry.h,
// table_copies.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/particles/random_source.h"
#include "engine/services/reachability/reachability_probe.h"

namespace tiltwick::libs {

struct CommonSettings {
  // Asked by isConnectedToWWW when no host is given.
  std::string defaultHost = "www.google.com";
};

class Common {
 public:
  // Seconds since the epoch, as the system clock gives them.
  using Clock = std::function<double()>;
  static double systemSeconds();

  // The generator and the probe must outlive this object.
  Common(engine::RandomSource& processRandom, engine::ReachabilityProbe& probe,
         CommonSettings settings = {}, Clock clock = systemSeconds);

  // low + |(high − low) × r|, r uniform in [0, 1), rounded with halves upward: never below low.
  double getRandomValue(double low, double high);

  // Time since `pastSeconds` in "sec", "min", "hr" or "day"; any other unit gives seconds.
  // Rounded with halves upward when asked, else fractional.
  double checkTimeDiff(double pastSeconds, std::string_view unit, bool rounded = false) const;

  // One TCP connection to port 80 within 2 s; blocks the caller while it tries.
  bool isConnectedToWWW();
  bool isConnectedToWWW(const std::string& host);

  // Reseeds the generator with the time in whole seconds, then shuffles `times` times from the
  // last place down (Fisher–Yates). Two calls in one second on lists of one length therefore
  // apply the same permutation.
  template <class T>
  std::vector<T>& shuffle(std::vector<T>& list, int times = 1) {
    reseedFromClock();
    for (int pass = 0; pass < times; ++pass)
      for (std::size_t n = list.size(); n >= 2; --n) std::swap(list[n - 1], list[drawBelow(n)]);
    return list;
  }

 private:
  void reseedFromClock();
  // Uniform from 0 to n − 1.
  std::size_t drawBelow(std::size_t n);

  engine::RandomSource& random_;
  engine::ReachabilityProbe& probe_;
  CommonSettings settings_;
  Clock clock_;
};

}  // namespace tiltwick::libs
