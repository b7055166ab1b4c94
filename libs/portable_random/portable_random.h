#pragma once
// A random generator whose values depend on nothing but its seed text, the same on every machine:
// each value is cut from one byte of an MD5 digest of the seed, and a used-up digest is hashed
// again. It can skip ahead by a count, and be seeded from the process generator instead.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/particles/random_source.h"
#include "libs/portable_random/md5_digest.h"

namespace tiltwick::libs {

// A call that the generator refuses; the generator is left as it was.
class PortableRandomRefusal : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class PortableRandom {
 public:
  // Unseeded: only seed and randomize may be called.
  PortableRandom() = default;

  // Starts over from the digest of the seed text's bytes, with nothing drawn.
  void seed(std::string_view text);
  // Seeds with the text form of a fresh draw in [0, 1) of the process generator.
  void randomize(engine::RandomSource& processRandom);

  // A whole number from lo to hi, both included; lo defaults to 0 and hi to lo + 255. Refused
  // when unseeded or when hi − lo is not from 1 to 255.
  long long randInt(std::optional<long long> lo = std::nullopt, std::optional<long long> hi = std::nullopt);

  // Skips n values: every whole 16 re-hashes and restarts at the first byte of the next digest,
  // and the rest (n mod 16, from 0 to 15 also for a negative n) moves on within the current one.
  // Refused when unseeded.
  void step(long long n = 1);

  long long myStep() const { return myStep_; }
  const std::optional<std::string>& mySeed() const { return mySeed_; }
  const Md5Digest& digest() const { return digest_; }
  // The number of the next byte, 1 to 16; 17 or more means the digest is used up; 0: unseeded.
  long long pos() const { return pos_; }

 private:
  void rehash();
  void refuseUnseeded(const char* operation) const;

  long long myStep_ = 0;
  std::optional<std::string> mySeed_;
  Md5Digest digest_{};
  long long pos_ = 0;
};

}  // namespace tiltwick::libs
