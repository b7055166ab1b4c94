#pragma once
// A small seeded generator (PCG32), so that particle runs repeat exactly for a given seed on
// every standard library.
#include <cstdint>

namespace tiltwick::engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) { reseed(seed); }

  void reseed(std::uint32_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
  }

  std::uint32_t next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
  }

  // Uniform in [0, 1).
  float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

  // A uniform random bit generator, so the standard distributions can draw from the run's seed.
  using result_type = std::uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xffffffffu; }
  result_type operator()() { return next(); }

 private:
  static constexpr std::uint64_t increment = 1442695040888963407ULL;
  std::uint64_t state_ = 0;
};

}  // namespace tiltwick::engine
