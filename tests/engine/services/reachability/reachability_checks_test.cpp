/*
 * Checks how ReachabilityChecks puts questions to a probe and hands the answers back through pump,
 * so that a slow probe does not hold up the caller. The request returned by ask controls delivery:
 * once it is dropped or cancelled, its completion is not called. Tests therefore keep each request
 * in a variable for as long as they want its answer, and GatedProbe lets them choose the moment a
 * probe finishes.
 */
#include "engine/services/reachability/reachability_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/services/reachability/scripted_reachability_probe.h"

namespace tiltwick::engine {
namespace {

// A probe that blocks until the test lets it answer.
class GatedProbe final : public ReachabilityProbe {
 public:
  explicit GatedProbe(std::shared_future<bool> answer) : answer_(std::move(answer)) {}

 protected:
  // Blocks until the test sets the promise. A shared future allows repeated gets, where a plain
  // one allows a single get.
  bool probe(const std::string&, int, int) override { return answer_.get(); }

 private:
  std::shared_future<bool> answer_;
};

// Pumps until nothing is pending or a generous time is up.
void pumpUntilAnswered(ReachabilityChecks& checks) {
  // The deadline turns a lost answer into a failed expectation in the caller instead of a test
  // that hangs.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (checks.pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
    checks.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(ReachabilityChecks, AnAnswerArrivesFromPumpNeverFromAsk) {
  auto probe = std::make_shared<ScriptedReachabilityProbe>();
  probe->queueAnswer(true);
  probe->queueAnswer(false);
  ReachabilityChecks checks;
  std::vector<bool> answers;
  auto first = checks.ask(probe, "a.example", 80, 2000, [&](bool r) { answers.push_back(r); });
  auto second = checks.ask(probe, "b.example", 80, 2000, [&](bool r) { answers.push_back(r); });
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(first.pending());
  EXPECT_EQ(checks.pendingCount(), 2u);
  checks.pump();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(first.pending());
  EXPECT_EQ(probe->questions()[1], (ReachabilityQuestion{"b.example", 80, 2000}));
}

TEST(ReachabilityChecks, DroppedOrCancelledRequestsAreNeverAnswered) {
  auto probe = std::make_shared<ScriptedReachabilityProbe>();
  ReachabilityChecks checks;
  int calls = 0;
  { auto dropped = checks.ask(probe, "h", 80, 100, [&](bool) { ++calls; }); }
  // Declared before the first request so that its completion can reach and cancel it.
  ReachabilityRequest later;
  // The first completion cancels the second, whose answer has arrived in the same pump.
  auto first = checks.ask(probe, "h", 80, 100, [&](bool) {
    ++calls;
    later.cancel();
  });
  later = checks.ask(probe, "h", 80, 100, [&](bool) { calls += 100; });
  checks.pump();
  // The sum tells the completions apart: the dropped one would make it 2, the cancelled one would
  // add 100.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(checks.pendingCount(), 0u);
}

TEST(ReachabilityChecks, AQuestionAskedFromACompletionIsAnsweredInTheNextPump) {
  auto probe = std::make_shared<ScriptedReachabilityProbe>();
  ReachabilityChecks checks;
  // Kept outside the completion, because a request local to the lambda would be dropped when it
  // returned and go unanswered.
  ReachabilityRequest again;
  int answers = 0;
  auto first = checks.ask(probe, "h", 80, 100, [&](bool) {
    ++answers;
    again = checks.ask(probe, "h", 80, 100, [&](bool) { ++answers; });
  });
  checks.pump();
  EXPECT_EQ(answers, 1);
  checks.pump();
  EXPECT_EQ(answers, 2);
}

TEST(ReachabilityChecks, ABlockingProbeHoldsUpNothingAndAnswersLater) {
  std::promise<bool> gate;
  auto probe = std::make_shared<GatedProbe>(gate.get_future().share());
  ReachabilityChecks checks;
  // Optional, so that no answer yet differs from an answer of false.
  std::optional<bool> answer;
  auto request = checks.ask(probe, "h", 80, 2000, [&](bool r) { answer = r; });
  // The gate opens after this loop, so a pump that waited for the probe would hang here.
  for (int i = 0; i < 10; ++i) checks.pump();  // the caller goes on while the probe waits
  EXPECT_FALSE(answer);
  gate.set_value(true);
  pumpUntilAnswered(checks);
  EXPECT_EQ(answer, true);
}

TEST(ReachabilityChecks, AProbeStillOutWhenEverythingIsDroppedFinishesHarmlessly) {
  std::promise<bool> gate;
  // Watches the probe's lifetime without prolonging it.
  std::weak_ptr<GatedProbe> left;
  {
    auto probe = std::make_shared<GatedProbe>(gate.get_future().share());
    left = probe;
    ReachabilityChecks checks;
    auto request = checks.ask(probe, "h", 80, 2000, [](bool) { FAIL() << "answered after drop"; });
  }
  EXPECT_FALSE(left.expired());  // its thread still holds it
  // The checks and the request are gone by now, so the probe's answer has no one to go to.
  gate.set_value(false);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The thread lets go of the probe some time after the gate opens, so its release is polled for.
  while (!left.expired() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(left.expired());
}

}  // namespace
}  // namespace tiltwick::engine
