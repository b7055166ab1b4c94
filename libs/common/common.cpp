/*
 * Ties random numbers, elapsed time and the network check to the generator, clock and probe given
 * at construction. The generator is held by reference, so reseeding it, on construction and at the
 * start of each shuffle, restarts the sequence for other users of the same generator too.
 */
#include "libs/common/common.h"

#include <array>
#include <cmath>
#include <ctime>

#include "libs/common/rounding.h"

namespace tiltwick::libs {

namespace {

struct TimeUnit {
  std::string_view name;
  double seconds;
};
constexpr std::array<TimeUnit, 4> timeUnits{{{"sec", 1}, {"min", 60}, {"hr", 60 * 60}, {"day", 60 * 60 * 24}}};

constexpr int probeTimeoutMs = 2000;
constexpr int webPort = 80;

}  // namespace

double Common::systemSeconds() { return static_cast<double>(std::time(nullptr)); }

Common::Common(engine::RandomSource& processRandom, engine::ReachabilityProbe& probe,
               CommonSettings settings, Clock clock)
    : random_(processRandom), probe_(probe), settings_(std::move(settings)), clock_(std::move(clock)) {
  reseedFromClock();
}

double Common::getRandomValue(double low, double high) {
  // Whole-number ends come up half as often as the values between: for 1 to 3, r below 0.25 gives
  // 1, below 0.75 gives 2, the rest 3.
  return common::round(low + std::abs((high - low) * random_.unit()));
}

double Common::checkTimeDiff(double pastSeconds, std::string_view unit, bool rounded) const {
  double seconds = 1;
  for (const TimeUnit& u : timeUnits)
    if (u.name == unit) seconds = u.seconds;
  const double elapsed = (clock_() - pastSeconds) / seconds;
  return rounded ? common::round(elapsed) : elapsed;
}

bool Common::isConnectedToWWW() { return isConnectedToWWW(settings_.defaultHost); }

bool Common::isConnectedToWWW(const std::string& host) {
  return probe_.isReachable(host, webPort, probeTimeoutMs);
}

void Common::reseedFromClock() {
  // Going through a 64-bit integer makes the narrowing wrap; converting a double too large for 32
  // bits directly would be undefined.
  random_.reseed(static_cast<std::uint32_t>(static_cast<long long>(std::floor(clock_()))));
}

std::size_t Common::drawBelow(std::size_t n) {
  const auto j = static_cast<std::size_t>(random_.unit() * static_cast<float>(n));
  // The float product can round up to n itself, which would index past the list. n must be at
  // least 1, because n - 1 wraps at 0.
  return j < n ? j : n - 1;
}

}  // namespace tiltwick::libs
