#pragma once
// The probe on POSIX sockets: a bounded name lookup, then one non-blocking connect per
// address until one succeeds or the time is up; a connection made is closed at once.
#include <sys/socket.h>

#include <functional>
#include <vector>

#include "engine/services/reachability/reachability_probe.h"

namespace tiltwick::engine {

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

class TcpReachabilityProbe final : public ReachabilityProbe {
 public:
  // Looks a host name up. It may block for long: the probe runs it on a thread of its own and
  // stops waiting at the deadline, so it must not refer to anything that may die before it
  // returns.
  using Resolver = std::function<std::vector<SocketAddress>(const std::string& host, int port)>;

  TcpReachabilityProbe();
  explicit TcpReachabilityProbe(Resolver resolver) : resolver_(std::move(resolver)) {}

  static std::vector<SocketAddress> systemLookup(const std::string& host, int port);

 protected:
  bool probe(const std::string& host, int port, int timeoutMs) override;

 private:
  Resolver resolver_;
};

}  // namespace tiltwick::engine
