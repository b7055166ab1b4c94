#pragma once
// The headless probe: reaches nothing, answers from a script and records the latest questions.
#include <deque>
#include <string>
#include <vector>

#include "engine/services/reachability/reachability_probe.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

struct ReachabilityQuestion {
  std::string host{};
  int port = 0;
  int timeoutMs = 0;
  bool operator==(const ReachabilityQuestion&) const = default;
};

class ScriptedReachabilityProbe final : public ReachabilityProbe {
 public:
  // The answer when none is queued; unreachable unless set.
  void setReachable(bool reachable) { reachable_ = reachable; }
  void queueAnswer(bool reachable) { answers_.push_back(reachable); }
  // The latest questions (see RecentRecord), oldest first.
  const std::vector<ReachabilityQuestion>& questions() const { return questions_.latest(); }
  bool mayBlock() const override { return false; }

 protected:
  bool probe(const std::string& host, int port, int timeoutMs) override {
    questions_.add({host, port, timeoutMs});
    if (answers_.empty()) return reachable_;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

 private:
  bool reachable_ = false;
  std::deque<bool> answers_;
  RecentRecord<ReachabilityQuestion> questions_;
};

}  // namespace tiltwick::engine
