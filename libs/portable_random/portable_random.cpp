/*
 * Draws numbers by walking through a digest byte by byte and hashing the digest itself when its
 * bytes run out. The position counts from 1, with 0 kept for the unseeded state, and drawing and
 * skipping both advance it together with a running step count. All checks come before any change
 * of state, so a refused call does not disturb the sequence.
 */
#include "libs/portable_random/portable_random.h"

#include <cstdio>
#include <limits>

namespace tiltwick::libs {

namespace {

constexpr long long bytesPerDigest = 16;

std::string_view asBytes(const Md5Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

void PortableRandom::seed(std::string_view text) {
  myStep_ = 0;
  mySeed_ = std::string(text);
  digest_ = md5Digest(text);
  pos_ = 1;
}

void PortableRandom::randomize(engine::RandomSource& processRandom) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(processRandom.unit()));
  seed(text);
}

long long PortableRandom::randInt(std::optional<long long> lo, std::optional<long long> hi) {
  constexpr long long largestSpan = 255;
  const long long low = lo.value_or(0);
  refuseUnseeded("randInt");
  // Compares against the maximum less 255, since computing low + 255 first could overflow.
  if (!hi && low > std::numeric_limits<long long>::max() - largestSpan)
    throw PortableRandomRefusal("randInt from " + std::to_string(low) +
                                ": the default upper bound, lo + 255, is past the largest whole number");
  const long long high = hi ? *hi : low + largestSpan;  // not value_or: that adds even when hi is given
  // Taken unsigned, hi − lo is exact once hi > lo; signed, two far-apart bounds would wrap.
  const bool spansTwoTo256 =
      high > low && static_cast<unsigned long long>(high) - static_cast<unsigned long long>(low) <= largestSpan;
  if (!spansTwoTo256)
    throw PortableRandomRefusal("randInt from " + std::to_string(low) + " to " + std::to_string(high) +
                                ": the range must span 2 to 256 values");
  // The rehash waits until a byte is needed, so after the 16th draw pos() reads 17 and digest()
  // still shows the used-up digest.
  if (pos_ > bytesPerDigest) rehash();
  const long long byte = digest_[static_cast<std::size_t>(pos_ - 1)];
  ++pos_;
  ++myStep_;
  // Scales a byte from 0 to 255 onto the range. For 1 to 6, byte 200 gives 200 * 6 / 256 = 4, plus
  // 1 is 5; byte 255 gives 5 + 1 = 6, so hi is never exceeded.
  return byte * (high - low + 1) / 256 + low;
}

void PortableRandom::step(long long n) {
  refuseUnseeded("step");
  for (long long whole = n / bytesPerDigest; whole > 0; --whole) {
    rehash();
    myStep_ += bytesPerDigest;
  }
  // The second remainder brings a negative count into 0 to 15: for n = -1, -1 + 16 = 15, and the
  // loop above has not run.
  const long long rest = ((n % bytesPerDigest) + bytesPerDigest) % bytesPerDigest;
  pos_ += rest;
  myStep_ += rest;
}

void PortableRandom::rehash() {
  digest_ = md5Digest(asBytes(digest_));
  pos_ = 1;
}

void PortableRandom::refuseUnseeded(const char* operation) const {
  if (pos_ == 0) throw PortableRandomRefusal(std::string(operation) + " before the generator was seeded");
}

}  // namespace tiltwick::libs
