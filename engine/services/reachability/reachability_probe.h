#pragma once
// Tells whether a host accepts a TCP connection, within a bounded time. Nothing is sent.
#include <string>

namespace tiltwick::engine {

class ReachabilityProbe {
 public:
  static constexpr int defaultTimeoutMs = 2000;

  virtual ~ReachabilityProbe() = default;
  // False when the host cannot be found or connected to before timeoutMs has passed.
  bool isReachable(const std::string& host, int port = 80, int timeoutMs = defaultTimeoutMs) {
    return probe(host, port, timeoutMs);
  }
  // False for a probe that answers at once without touching the network; such a probe is
  // asked on the calling thread and need not be safe to share between threads.
  virtual bool mayBlock() const { return true; }

 protected:
  virtual bool probe(const std::string& host, int port, int timeoutMs) = 0;
};

}  // namespace tiltwick::engine
