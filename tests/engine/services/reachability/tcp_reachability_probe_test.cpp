#include "engine/services/reachability/tcp_reachability_probe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace tiltwick::engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int boundMs = 300;
// Far beyond the bound yet far below the kernel's own connect time-out of minutes: an answer
// inside it means the probe kept its bound.
constexpr auto answeredInTime = std::chrono::seconds(5);

// A TCP socket bound to a free loopback port.
class LoopbackSocket {
 public:
  LoopbackSocket() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackSocket() { close(); }
  void listen(int backlog) { ::listen(fd_, backlog); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Starts a connection from this test; true when it completed within a short wait.
bool connectsQuickly(int port, int& fd) {
  fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
  pollfd waiting{fd, POLLOUT, 0};
  return ::poll(&waiting, 1, 100) > 0;
}

TEST(TcpReachabilityProbeTest, ALoopbackListenerIsReachableByAddressAndByName) {
  LoopbackSocket listener;
  listener.listen(8);
  TcpReachabilityProbe probe;
  EXPECT_TRUE(probe.isReachable("127.0.0.1", listener.port(), boundMs));
  // "localhost" goes through the lookup; an IPv6 answer first is refused and the next tried.
  EXPECT_TRUE(probe.isReachable("localhost", listener.port(), 2000));
}

TEST(TcpReachabilityProbeTest, ARefusedPortIsUnreachable) {
  LoopbackSocket closed;
  const int port = closed.port();
  closed.close();
  TcpReachabilityProbe probe;
  const auto start = Clock::now();
  EXPECT_FALSE(probe.isReachable("127.0.0.1", port, boundMs));
  EXPECT_LT(Clock::now() - start, answeredInTime);
}

TEST(TcpReachabilityProbeTest, AListenerThatTakesNoMoreConnectionsIsUnreachableAtTheBound) {
  LoopbackSocket listener;
  listener.listen(0);
  // Fill the accept queue: the kernel then drops new handshakes, so a connect never completes.
  std::vector<int> fillers;
  bool full = false;
  for (int i = 0; i < 16 && !full; ++i) {
    int fd = -1;
    full = !connectsQuickly(listener.port(), fd);
    fillers.push_back(fd);
  }
  if (!full) {
    for (int fd : fillers) ::close(fd);
    GTEST_SKIP() << "the kernel accepted every connection; no stalled listener to probe";
  }

  TcpReachabilityProbe probe;
  const auto start = Clock::now();
  EXPECT_FALSE(probe.isReachable("127.0.0.1", listener.port(), boundMs));
  EXPECT_LT(Clock::now() - start, answeredInTime);
  for (int fd : fillers) ::close(fd);
}

TEST(TcpReachabilityProbeTest, ALookupThatHangsCountsAsUnreachable) {
  // The lookup blocks until the test releases it, after the probe has answered.
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> lookupFinished = finished->get_future();
  TcpReachabilityProbe probe([released, finished](const std::string&, int) {
    released.wait();
    finished->set_value();
    return std::vector<SocketAddress>{};
  });

  EXPECT_FALSE(probe.isReachable("probe.example", 80, boundMs));
  EXPECT_EQ(lookupFinished.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  release->set_value();
  lookupFinished.wait();
}

TEST(TcpReachabilityProbeTest, NumericAddressesSkipTheLookup) {
  LoopbackSocket listener;
  listener.listen(8);
  bool lookedUp = false;
  TcpReachabilityProbe probe([&lookedUp](const std::string&, int) {
    lookedUp = true;
    return std::vector<SocketAddress>{};
  });
  EXPECT_TRUE(probe.isReachable("127.0.0.1", listener.port(), boundMs));
  EXPECT_FALSE(lookedUp);
}

TEST(TcpReachabilityProbeTest, QuestionsThatCannotBeAskedAreUnreachable) {
  struct Case {
    const char* host;
    int port;
    int timeoutMs;
  };
  TcpReachabilityProbe probe;
  for (const Case c : {Case{"", 80, boundMs}, Case{"127.0.0.1", 0, boundMs},
                       Case{"127.0.0.1", 70000, boundMs}, Case{"127.0.0.1", 80, 0}}) {
    EXPECT_FALSE(probe.isReachable(c.host, c.port, c.timeoutMs)) << c.host << ":" << c.port;
  }
}

}  // namespace
}  // namespace tiltwick::engine
