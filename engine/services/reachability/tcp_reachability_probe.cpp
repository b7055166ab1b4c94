/*
 * Tries to open a TCP connection to a host, with one deadline covering the name lookup and the
 * connects together. The host is first read as a numeric address; failing that, the resolver runs
 * on a detached thread that is waited for only until the deadline. The addresses found are then
 * tried in turn with whatever time is left.
 */
#include "engine/services/reachability/tcp_reachability_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace tiltwick::engine {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<SocketAddress> lookUp(const std::string& host, int port, int extraFlags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV | extraFlags;
  addrinfo* found = nullptr;
  std::vector<SocketAddress> addresses;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    return addresses;
  }
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    // An entry longer than the storage would overrun the copy below, so it is skipped.
    if (entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
    SocketAddress address;
    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    address.length = entry->ai_addrlen;
    addresses.push_back(address);
  }
  ::freeaddrinfo(found);
  return addresses;
}

// The lookup's result, shared with a thread that may outlive the wait.
struct PendingLookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<SocketAddress> addresses;
};

// No value means there was no resolver, no thread or no result in time; an empty list means the
// lookup ended and found nothing.
std::optional<std::vector<SocketAddress>> lookUpBefore(
    const TcpReachabilityProbe::Resolver& resolver, const std::string& host, int port,
    Clock::time_point deadline) {
  if (!resolver) return std::nullopt;
  auto pending = std::make_shared<PendingLookup>();
  try {
    std::thread([pending, resolver, host, port] {
      // Runs before the lock is taken: the waiting side must get the mutex back to return at the
      // deadline, and a slow lookup holding it would prevent that.
      std::vector<SocketAddress> addresses = resolver(host, port);
      const std::lock_guard<std::mutex> lock(pending->mutex);
      pending->addresses = std::move(addresses);
      pending->done = true;
      pending->finished.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  std::unique_lock<std::mutex> lock(pending->mutex);
  // The predicate covers a lookup that finished before the wait began, as well as spurious
  // wakeups.
  if (!pending->finished.wait_until(lock, deadline, [&] { return pending->done; })) {
    return std::nullopt;  // still looking: the thread finishes on its own and nothing waits
  }
  return std::move(pending->addresses);
}

int millisecondsUntil(Clock::time_point deadline) {
  // Rounds up, so 0.3 ms left gives 1 and the result is 0 only once the deadline has come.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool connectBefore(const SocketAddress& address, Clock::time_point deadline) {
  // Non-blocking, so connect returns at once with EINPROGRESS and the waiting is done in poll,
  // which takes a timeout.
  const int fd = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool connected = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
    connected = true;
  } else if (errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    for (;;) {
      const int left = millisecondsUntil(deadline);
      if (left == 0) break;
      const int ready = ::poll(&waiting, 1, left);
      // A signal cut the wait short; the next turn works out the time left afresh, so the deadline
      // does not move.
      if (ready < 0 && errno == EINTR) continue;
      if (ready > 0) {
        int error = 0;
        socklen_t length = sizeof error;
        // A failed connect makes the socket ready too, so SO_ERROR decides: 0 means connected.
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
      }
      break;
    }
  }
  ::close(fd);
  return connected;
}

}  // namespace

TcpReachabilityProbe::TcpReachabilityProbe() : resolver_(&TcpReachabilityProbe::systemLookup) {}

std::vector<SocketAddress> TcpReachabilityProbe::systemLookup(const std::string& host, int port) {
  return lookUp(host, port, 0);
}

bool TcpReachabilityProbe::probe(const std::string& host, int port, int timeoutMs) {
  if (host.empty() || port < 1 || port > 65535 || timeoutMs <= 0) return false;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

  // A numeric address needs no lookup and never blocks.
  std::vector<SocketAddress> addresses = lookUp(host, port, AI_NUMERICHOST);
  if (addresses.empty()) {
    auto found = lookUpBefore(resolver_, host, port, deadline);
    if (!found) return false;
    addresses = std::move(*found);
  }
  for (const SocketAddress& address : addresses) {
    // With a timeout of 2000 ms and a lookup that took 1500, all addresses share the remaining
    // 500; a silent first one can use it up.
    if (millisecondsUntil(deadline) == 0) return false;
    if (connectBefore(address, deadline)) return true;
  }
  return false;
}

}  // namespace tiltwick::engine
