#include "libs/portable_random/portable_random.h"

#include <cstdio>

namespace tiltwick::libs {

namespace {

constexpr long long bytesPerDigest = 16;

std::string_view asBytes(const engine::Md5Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

void PortableRandom::seed(std::string_view text) {
  myStep_ = 0;
  mySeed_ = std::string(text);
  digest_ = engine::md5Digest(text);
  pos_ = 1;
}

void PortableRandom::randomize(engine::RandomSource& processRandom) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(processRandom.unit()));
  seed(text);
}

long long PortableRandom::randInt(std::optional<long long> lo, std::optional<long long> hi) {
  const long long low = lo.value_or(0);
  const long long high = hi.value_or(low + 255);
  refuseUnseeded("randInt");
  if (high - low < 1 || high - low > 255)
    throw PortableRandomRefusal("randInt from " + std::to_string(low) + " to " + std::to_string(high) +
                                ": the range must span 2 to 256 values");
  if (pos_ > bytesPerDigest) rehash();
  const long long byte = digest_[static_cast<std::size_t>(pos_ - 1)];
  ++pos_;
  ++myStep_;
  return byte * (high - low + 1) / 256 + low;
}

void PortableRandom::step(long long n) {
  refuseUnseeded("step");
  for (long long whole = n / bytesPerDigest; whole > 0; --whole) {
    rehash();
    myStep_ += bytesPerDigest;
  }
  const long long rest = ((n % bytesPerDigest) + bytesPerDigest) % bytesPerDigest;
  pos_ += rest;
  myStep_ += rest;
}

void PortableRandom::rehash() {
  digest_ = engine::md5Digest(asBytes(digest_));
  pos_ = 1;
}

void PortableRandom::refuseUnseeded(const char* operation) const {
  if (pos_ == 0) throw PortableRandomRefusal(std::string(operation) + " before the generator was seeded");
}

}  // namespace tiltwick::libs
