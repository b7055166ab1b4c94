#pragma once
// Small building blocks for the game's sounds: decaying partials, filtered noise and the
// finishing pass that normalises and fades the ends. Deterministic: noise has a fixed seed.
#include <cstdint>
#include <vector>

namespace tiltwick::forge {

using Samples = std::vector<float>;

// A fixed-seed xorshift generator: the same noise on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next();  // in [-1, 1]

 private:
  std::uint32_t state_;
};

Samples silence(double seconds);

// A sine partial from `start` seconds: its frequency glides exponentially from `fromHz` to `toHz`
// over `glide` seconds, its level rises over `attack` and decays with time constant `decay`.
struct Partial {
  double start = 0, fromHz = 440, toHz = 440, glide = 0, level = 1, attack = 0.002, decay = 0.2;
};
void addPartial(Samples& out, const Partial& p);

// A burst of noise through a one-pole low-pass at `cutoffHz`, decaying with time constant `decay`.
void addNoiseBurst(Samples& out, Noise& noise, double start, double level, double cutoffHz, double decay);

// Scales to `peak` (of full scale), fades the first and last milliseconds to zero and converts to
// 16-bit samples.
std::vector<std::int16_t> finish(Samples samples, double peak, double fadeInMs = 2, double fadeOutMs = 12);

}  // namespace tiltwick::forge
