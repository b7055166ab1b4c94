#pragma once
// A pixel's four channels widened to 16 bits in one 128-bit vector, so that filtering, tinting
// and blending work on all four at once (the compiler turns these into SSE2 or NEON). A vector
// holds two pixels side by side: the two neighbours a filter blends, or two target pixels
// tinted and blended at once; a single pixel sits in lanes 0–3 and lanes 4–7 are don't-care.
// Pixels are 32-bit RGBA: r, g, b, a in memory.
#include <cstdint>
#include <cstring>

namespace tiltwick::engine::channels {

using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

inline Channels widen(std::uint64_t words) {
  Bytes8 bytes;
  std::memcpy(&bytes, &words, 8);
  return __builtin_convertvector(bytes, Channels);
}

inline std::uint32_t word(const std::uint8_t* p) {
  std::uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}

inline std::uint64_t words(const std::uint8_t* p) {
  std::uint64_t value;
  std::memcpy(&value, p, 8);
  return value;
}

inline Channels load(const std::uint8_t* p) { return widen(word(p)); }

// Two pixels, the left one in lanes 0–3.
inline Channels loadPair(const std::uint8_t* left, const std::uint8_t* right) {
  return widen(word(left) | std::uint64_t{word(right)} << 32);
}

inline void store(std::uint8_t* p, Channels c) {
  const Bytes8 bytes = __builtin_convertvector(c, Bytes8);
  std::memcpy(p, &bytes, 4);
}

// Two pixels side by side in memory, the left one in lanes 0–3.
inline Channels loadTwo(const std::uint8_t* p) { return widen(words(p)); }

inline void storeTwo(std::uint8_t* p, Channels c) {
  const Bytes8 bytes = __builtin_convertvector(c, Bytes8);
  std::memcpy(p, &bytes, 8);
}

// Built from 32-bit words: a vector built from 16-bit values can go through memory in a way that
// stalls the processor for a dozen cycles.
using Words = std::uint32_t __attribute__((vector_size(16)));

inline std::uint32_t twice(std::uint32_t value) { return value | value << 16; }

inline Channels splat(std::uint32_t value) {
  const std::uint32_t pair = twice(value);
  return reinterpret_cast<Channels>(Words{pair, pair, pair, pair});
}

// Each pixel's alpha across its own four lanes.
inline Channels alphas(Channels c) { return __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7); }

// x / 256 rounded, for lanes of at most 255 × 256.
inline Channels div256(Channels x) { return (x + splat(128)) >> 8; }

// x / 255 rounded, for lanes of at most 255 × 255.
inline Channels div255(Channels x) {
  x += splat(128);
  return (x + (x >> 8)) >> 8;
}

// Linear filtering between two pairs of pixels on two rows, weights fx and fy out of 256 for the
// right and the lower ones; the result is in lanes 0–3. Those never hold more than 255 × 256 +
// 128 (lanes 4–7 of the last sum may wrap, and are not used).
inline Channels filter(Channels upper, Channels lower, std::uint32_t fx, std::uint32_t fy) {
  const Channels rows = div256(upper * splat(256 - fy) + lower * splat(fy));
  const std::uint32_t left = twice(256 - fx), right = twice(fx);
  const Channels weighted = rows * reinterpret_cast<Channels>(Words{left, left, right, right});
  return div256(weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 4, 5, 6, 7));
}

// Two filterings at once, as `filter` does each: the first pixel's result in lanes 0–3, the
// second's in lanes 4–7, so that tinting and blending then work on both together.
inline Channels filterTwo(Channels upperA, Channels lowerA, std::uint32_t fxA, std::uint32_t fyA,
                          Channels upperB, Channels lowerB, std::uint32_t fxB, std::uint32_t fyB) {
  const Channels rowsA = div256(upperA * splat(256 - fyA) + lowerA * splat(fyA));
  const Channels rowsB = div256(upperB * splat(256 - fyB) + lowerB * splat(fyB));
  const std::uint32_t leftA = twice(256 - fxA), rightA = twice(fxA);
  const std::uint32_t leftB = twice(256 - fxB), rightB = twice(fxB);
  const Channels weightedA = rowsA * reinterpret_cast<Channels>(Words{leftA, leftA, rightA, rightA});
  const Channels weightedB = rowsB * reinterpret_cast<Channels>(Words{leftB, leftB, rightB, rightB});
  const Channels lefts = __builtin_shufflevector(weightedA, weightedB, 0, 1, 2, 3, 8, 9, 10, 11);
  const Channels rights = __builtin_shufflevector(weightedA, weightedB, 4, 5, 6, 7, 12, 13, 14, 15);
  return div256(lefts + rights);
}

// Every channel × factor / 256, factors out of 256.
inline Channels scale(Channels c, Channels factors) { return div256(c * factors); }

// A premultiplied pixel over another (or two over two): s + d × (255 − alpha(s)) / 255. No colour of s exceeds its
// alpha, so the sum stays within 255. A clear s leaves d as it is, an opaque one replaces it.
inline Channels over(Channels s, Channels d) { return s + div255(d * (splat(255) - alphas(s))); }

// A glow added onto a pixel (or two onto two): colours summed and held at 255, the pixel's alpha kept.
inline Channels added(Channels s, Channels d) {
  using Signed = std::int16_t __attribute__((vector_size(16)));
  const Channels sum = s + d;  // at most 510
  // All ones in the lanes past 255 (an arithmetic shift of 255 − sum), which the mask then caps.
  const Channels over255 = reinterpret_cast<Channels>(reinterpret_cast<Signed>(splat(255) - sum) >> 15);
  constexpr Channels colour{255, 255, 255, 0, 255, 255, 255, 0};
  return ((sum | over255) & colour) | (d & ~colour);
}

}  // namespace tiltwick::engine::channels
