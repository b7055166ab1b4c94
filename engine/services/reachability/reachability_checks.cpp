/*
 * Pairs each question with its completion by id. Completions sit in a map, answers arrive in a
 * mailbox behind a mutex, and pump joins the two. Handles hold only a weak pointer to the map, so
 * they may outlive the checks object.
 */
#include "engine/services/reachability/reachability_checks.h"

#include <system_error>
#include <thread>

namespace tiltwick::engine {

ReachabilityRequest& ReachabilityRequest::operator=(ReachabilityRequest&& other) noexcept {
  if (this != &other) {
    // Assigning a new question to a handle cancels the one it held.
    cancel();
    waiting_ = std::exchange(other.waiting_, {});
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool ReachabilityRequest::pending() const {
  const auto waiting = waiting_.lock();
  return waiting && waiting->completions.count(id_) > 0;
}

void ReachabilityRequest::cancel() {
  if (const auto waiting = waiting_.lock()) waiting->completions.erase(id_);
  waiting_.reset();
  id_ = 0;
}

ReachabilityChecks::ReachabilityChecks()
    : waiting_(std::make_shared<ReachabilityRequest::Waiting>()),
      mailbox_(std::make_shared<Mailbox>()) {}

ReachabilityRequest ReachabilityChecks::ask(std::shared_ptr<ReachabilityProbe> probe,
                                            const std::string& host, int port, int timeoutMs,
                                            ReachabilityCompletion completion) {
  const std::uint64_t id = nextId_++;
  waiting_->completions[id] = std::move(completion);
  // Holds the mailbox and not this object, so a late thread can still write its answer after the
  // checks are gone.
  auto answer = [mailbox = mailbox_, id](bool reachable) {
    const std::lock_guard<std::mutex> lock(mailbox->mutex);
    mailbox->answers.emplace_back(id, reachable);
  };
  if (!probe) {
    answer(false);
  } else if (!probe->mayBlock()) {
    answer(probe->isReachable(host, port, timeoutMs));
  } else {
    try {
      std::thread([probe, host, port, timeoutMs, answer] {
        answer(probe->isReachable(host, port, timeoutMs));
      }).detach();
    } catch (const std::system_error&) {
      answer(false);  // no thread to ask on: the network counts as unreachable
    }
  }
  return ReachabilityRequest(waiting_, id);
}

void ReachabilityChecks::pump() {
  std::vector<std::pair<std::uint64_t, bool>> arrived;
  {
    // The lock covers only the swap. A completion may ask a probe that answers at once, which
    // locks this same mutex again.
    const std::lock_guard<std::mutex> lock(mailbox_->mutex);
    arrived.swap(mailbox_->answers);
  }
  for (const auto& [id, reachable] : arrived) {
    const auto found = waiting_->completions.find(id);
    if (found == waiting_->completions.end()) continue;  // cancelled
    // Moved out and erased before the call, so pending() is already false inside the completion.
    const ReachabilityCompletion completion = std::move(found->second);
    waiting_->completions.erase(found);
    if (completion) completion(reachable);
  }
}

std::size_t ReachabilityChecks::pendingCount() const { return waiting_->completions.size(); }

}  // namespace tiltwick::engine
