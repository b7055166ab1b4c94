/*
 * Sounds are built by adding: silence() sizes a float buffer, then partials and noise bursts add
 * themselves from their start to its end, so they may overlap freely. Each is shaped by an
 * exponential decay. finish() comes last, because it scales the sum by its loudest sample and only
 * then converts to 16 bits.
 */
#include "tools/forge/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/forge/wav_writer.h"

namespace tiltwick::forge {

// A xorshift step never turns a non-zero state into zero, which is why the constructor replaces
// seed 0.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

Samples silence(double seconds) {
  return Samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

void addPartial(Samples& out, const Partial& p) {
  const size_t first = static_cast<size_t>(std::lround(p.start * kSampleRate));
  double phase = 0;
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double glide = p.glide > 0 ? std::min(t / p.glide, 1.0) : 1.0;
    // The glide is even in pitch: halfway from 400 to 100 Hz it is at 200.
    const double hz = p.fromHz * std::pow(p.toHz / p.fromHz, glide);
    // Summing the phase keeps the wave continuous while the frequency moves.
    phase += 2 * std::numbers::pi * hz / kSampleRate;
    const double rise = p.attack > 0 ? std::min(t / p.attack, 1.0) : 1.0;
    out[i] += static_cast<float>(p.level * rise * std::exp(-t / p.decay) * std::sin(phase));
  }
}

void addNoiseBurst(Samples& out, Noise& noise, double start, double level, double cutoffHz, double decay) {
  const size_t first = static_cast<size_t>(std::lround(start * kSampleRate));
  const double k = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate);
  double filtered = 0;
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    filtered += k * (noise.next() - filtered);
    out[i] += static_cast<float>(level * std::exp(-t / decay) * filtered);
  }
}

std::vector<std::int16_t> finish(Samples samples, double peak, double fadeInMs, double fadeOutMs) {
  const size_t n = samples.size();
  // Capping at n keeps the fades inside a very short sound.
  const size_t fadeIn = std::min(n, static_cast<size_t>(fadeInMs * kSampleRate / 1000));
  const size_t fadeOut = std::min(n, static_cast<size_t>(fadeOutMs * kSampleRate / 1000));
  for (size_t i = 0; i < fadeIn; ++i)
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
  for (size_t i = 0; i < fadeOut; ++i)
    samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
  // Measured after the fades, so a faded loud start cannot hold the gain down.
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent buffer gets gain 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;
  std::vector<std::int16_t> out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
  return out;
}

}  // namespace tiltwick::forge
