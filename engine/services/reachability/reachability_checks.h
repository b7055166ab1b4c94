#pragma once
// Reachability questions that never hold up a frame: a probe that may block answers on a thread
// of its own, and every answer reaches its completion from pump(), between frames, never from
// inside ask. Dropping a request's handle cancels it: its completion is then never called, even
// when dropped from inside another completion of the same pump.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/reachability/reachability_probe.h"

namespace tiltwick::engine {

using ReachabilityCompletion = std::function<void(bool reachable)>;

class ReachabilityChecks;

// The handle of one question; move-only, cancels when dropped.
class ReachabilityRequest {
 public:
  ReachabilityRequest() = default;
  ReachabilityRequest(ReachabilityRequest&& other) noexcept { *this = std::move(other); }
  ReachabilityRequest& operator=(ReachabilityRequest&& other) noexcept;
  ReachabilityRequest(const ReachabilityRequest&) = delete;
  ReachabilityRequest& operator=(const ReachabilityRequest&) = delete;
  ~ReachabilityRequest() { cancel(); }

  // True until the answer has been delivered or the request cancelled.
  bool pending() const;
  void cancel();

 private:
  friend class ReachabilityChecks;
  struct Waiting;
  ReachabilityRequest(std::weak_ptr<Waiting> waiting, std::uint64_t id)
      : waiting_(std::move(waiting)), id_(id) {}
  std::weak_ptr<Waiting> waiting_;
  std::uint64_t id_ = 0;
};

class ReachabilityChecks {
 public:
  ReachabilityChecks();
  ReachabilityChecks(const ReachabilityChecks&) = delete;
  ReachabilityChecks& operator=(const ReachabilityChecks&) = delete;
  ReachabilityChecks(ReachabilityChecks&&) = default;
  ReachabilityChecks& operator=(ReachabilityChecks&&) = default;

  // The probe is shared with its thread, which may outlive this object; a probe that cannot
  // block (the scripted one) is asked at once, here, and its answer still waits for pump().
  [[nodiscard]] ReachabilityRequest ask(std::shared_ptr<ReachabilityProbe> probe,
                                        const std::string& host, int port, int timeoutMs,
                                        ReachabilityCompletion completion);
  // Delivers the answers that have arrived, in the order they arrived; one that arrives while
  // this runs waits for the next call.
  void pump();
  std::size_t pendingCount() const;

 private:
  // Answers written by the probes' threads.
  struct Mailbox {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, bool>> answers;
  };

  std::shared_ptr<ReachabilityRequest::Waiting> waiting_;
  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t nextId_ = 1;
};

// The completions still waiting for an answer; touched on the main thread only.
struct ReachabilityRequest::Waiting {
  std::map<std::uint64_t, ReachabilityCompletion> completions;
};

}  // namespace tiltwick::engine
