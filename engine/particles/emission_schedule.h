#pragma once
// When an emitter's particles are born: each attached type waits its delay after the start,
// then emits at its rate for its duration, the first particle at the very start of that window.
// A run of all attachments is one cycle; a looping emitter begins the next cycle as soon as one
// ends, a non-looping one stops.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/particles/particle_params.h"

namespace tiltwick::engine {

struct ParticleAttachment {
  const ParticleParams* type = nullptr;
  double ratePerSecond = 0;
  double durationMs = 0;
  double delayMs = 0;
  std::size_t emittedThisCycle = 0;

  // Particles of one cycle: birth times delay + k / rate that fall before delay + duration.
  std::size_t perCycle() const {
    if (ratePerSecond <= 0 || durationMs <= 0) return 0;
    return static_cast<std::size_t>(std::ceil(ratePerSecond * durationMs / 1000.0 - countTolerance));
  }
  // Particles born before `clockMs` of the cycle.
  std::size_t dueBy(double clockMs) const {
    const std::size_t total = perCycle();
    if (total == 0 || clockMs <= delayMs) return 0;
    const double born = std::floor((clockMs - delayMs) * ratePerSecond / 1000.0 - countTolerance) + 1;
    return born >= static_cast<double>(total) ? total : static_cast<std::size_t>(born);
  }
  double birthMs(std::size_t k) const { return delayMs + static_cast<double>(k) * 1000.0 / ratePerSecond; }

  // Sums of frame times drift by a few ulps; this keeps exact multiples on the expected side.
  static constexpr double countTolerance = 1e-9;
};

class EmissionSchedule {
 public:
  explicit EmissionSchedule(bool looping) : looping_(looping) {}

  bool isLooping() const { return looping_; }
  bool isRunning() const { return running_; }
  const std::vector<ParticleAttachment>& attachments() const { return attachments_; }

  void attach(const ParticleAttachment& attachment) { attachments_.push_back(attachment); }
  // Begins a cycle from its start, also when one is under way.
  void start() {
    cycleClockMs_ = 0;
    for (auto& a : attachments_) a.emittedThisCycle = 0;
    running_ = true;
  }
  void stop() { running_ = false; }
  void clear() {
    attachments_.clear();
    running_ = false;
  }

  // Runs the clock on by `elapsedMs` and calls spawn(attachmentIndex, ageMs) for every particle
  // born in that time, with the age it has at the end of the step.
  template <class Spawn>
  void run(double elapsedMs, Spawn&& spawn) {
    if (!running_ || !(elapsedMs > 0)) return;
    const double cycle = cycleLengthMs();
    double spent = 0;
    while (running_) {
      const double room = cycle - cycleClockMs_;
      double step = elapsedMs - spent;
      const bool reachesEnd = step >= room - clockTolerance;
      if (reachesEnd) step = room > 0 ? room : 0;
      const double from = cycleClockMs_;
      const double to = reachesEnd ? cycle : from + step;
      for (std::size_t k = 0; k < attachments_.size(); ++k) {
        ParticleAttachment& a = attachments_[k];
        const std::size_t due = reachesEnd ? a.perCycle() : a.dueBy(to);
        for (; a.emittedThisCycle < due; ++a.emittedThisCycle) {
          const double age = elapsedMs - (spent + (a.birthMs(a.emittedThisCycle) - from));
          spawn(k, age > 0 ? age : 0.0);
        }
      }
      spent += step;
      cycleClockMs_ = to;
      if (!reachesEnd) break;
      if (!looping_) {
        running_ = false;
        break;
      }
      if (cycle <= clockTolerance) break;  // nothing to repeat: stays active, emits nothing
      cycleClockMs_ = 0;
      for (auto& a : attachments_) a.emittedThisCycle = 0;
      if (spent >= elapsedMs - clockTolerance) break;
    }
  }

  double cycleLengthMs() const {
    double longest = 0;
    for (const auto& a : attachments_) longest = std::max(longest, a.delayMs + a.durationMs);
    return longest;
  }

 private:
  static constexpr double clockTolerance = 1e-6;
  std::vector<ParticleAttachment> attachments_;
  bool looping_;
  bool running_ = false;
  double cycleClockMs_ = 0;
};

}  // namespace tiltwick::engine
