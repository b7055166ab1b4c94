// A scripted run against a small scene that offers the rating as the title screen does: the
// trace shows the alert, and the script's answer decides what the rating file holds.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/automation/script.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"
#include "engine/services/reachability/tcp_reachability_probe.h"
#include "tests/libs/services_fixture.h"

namespace tiltwick::libs::test {
namespace {

using Clock = std::chrono::steady_clock;

// Offers the rating 2000 ms after each entry while the rating file exists.
class OfferingScene : public engine::Scene {
 public:
  OfferingScene(engine::Engine& engine, SharedState& shared) : Scene(engine.schedulers()) {
    if (shared.rateAppLib->checkRatingStatus()) {
      scope().after(2000, [&shared] { shared.rateAppLib->offerRating(); });
    }
  }
  void clean() override { scope().cancelAll(); }
};

std::vector<std::string> runScript(ServicesFixture& f, const std::string& script) {
  auto parsed = engine::parseScript(script);
  if (!parsed) return {parsed.error()};
  if (engine::Status ran = engine::runScript(f.engine(), parsed.value()); !ran) return {ran.error()};
  return f.h.traceLines();
}

// The fixture and the offering scene, registered.
struct OfferingRun {
  OfferingRun() {
    loadRateAppLib(f.engine(), f.shared);
    f.engine().scenes().registerScene("offering", [this] {
      return std::make_unique<OfferingScene>(f.engine(), f.shared);
    });
  }
  ServicesFixture f;
};

TEST(RatingScript, AnOnlineRunShowsTheAlertAndNoThanksEndsTheOffers) {
  OfferingRun run;
  ServicesFixture& f = run.f;
  f.writeRatingFile("2");
  f.engine().services().answerReachabilityWith(true);  // --network online
  const auto trace = runScript(f, "answer 3\nscene offering\nwait 90\n");
  EXPECT_EQ(trace, (std::vector<std::string>{"scene empty", "scene offering", "alert Please Rate This App"}));
  EXPECT_EQ(f.ratingFile(), "-1");
}

TEST(RatingScript, AnswersChooseTheButtonOrCloseTheAlert) {
  struct Case {
    const char* answer;
    std::string after;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"answer 1", "-1", {"alert Please Rate This App", "store rating"}},
      {"answer 2", "3", {"alert Please Rate This App"}},
      {"answer 0", "2", {"alert Please Rate This App"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    OfferingRun t;
    t.f.writeRatingFile("2");
    t.f.engine().services().answerReachabilityWith(true);
    auto trace = runScript(t.f, std::string(c.answer) + "\nscene offering\nwait 70\n");
    trace.erase(trace.begin(), trace.begin() + 2);  // the two scenes
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(t.f.ratingFile(), c.after);
  }
}

// The rating alert has three buttons; an answer naming none of them stops the run at the frame
// the alert shows, naming the line that gave it, and the rating file keeps what it held.
TEST(RatingScript, AnAnswerBeyondTheAlertsButtonsIsAScriptError) {
  for (const char* button : {"4", "7", "2147483647"}) {
    SCOPED_TRACE(button);
    OfferingRun t;
    t.f.writeRatingFile("2");
    t.f.engine().services().answerReachabilityWith(true);
    const auto result =
        runScript(t.f, "# the answer comes first\nanswer " + std::string(button) + "\nscene offering\nwait 70\n");
    EXPECT_EQ(result, std::vector<std::string>{"line 2: answer " + std::string(button) +
                                               " names no button of the alert \"Please Rate This App\", "
                                               "which has 3 buttons"});
    EXPECT_EQ(t.f.ratingFile(), "2");
    EXPECT_TRUE(t.f.engine().services().storePopups.requests().empty());
  }
}

TEST(RatingScript, WithoutTheFileTheSceneMakesNoOffer) {
  OfferingRun run;
  ServicesFixture& f = run.f;
  f.engine().services().answerReachabilityWith(true);
  runScript(f, "scene offering\nwait 90\n");
  EXPECT_TRUE(f.alerts().empty());
  EXPECT_EQ(f.ratingFile(), "<missing>");
}

// The probe's host never answers: its lookup hangs until the test lets it go. The offer must
// count as offline at the bound while the frames go on.
TEST(RatingScript, AHostThatNeverAnswersIsOfflineAfterTwoSecondsAndFramesKeepFlowing) {
  OfferingRun run;
  ServicesFixture& f = run.f;
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  f.engine().services().reachability = std::make_shared<engine::TcpReachabilityProbe>(
      [released](const std::string&, int) {
        released.wait();
        return std::vector<engine::SocketAddress>{};
      });
  auto& prompt = dynamic_cast<RatingPrompt&>(*f.shared.rateAppLib);

  const Clock::time_point start = Clock::now();
  prompt.offerRating();
  long framesWhileOut = 0;
  Clock::duration longestFrame{};
  while (prompt.probePending() && Clock::now() - start < std::chrono::seconds(10)) {
    const Clock::time_point frameStart = Clock::now();
    f.h.step();
    longestFrame = std::max(longestFrame, Clock::now() - frameStart);
    ++framesWhileOut;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const Clock::duration waited = Clock::now() - start;
  release->set_value();

  EXPECT_FALSE(prompt.probePending());
  EXPECT_GE(waited, std::chrono::milliseconds(2000));  // the lookup never answered
  EXPECT_GT(framesWhileOut, 30);
  EXPECT_EQ(f.ratingFile(), "1");
  EXPECT_TRUE(f.alerts().empty());
  const auto longestUs = std::chrono::duration_cast<std::chrono::microseconds>(longestFrame).count();
  RecordProperty("longest_frame_us", static_cast<int>(longestUs));
  std::printf("offline offer: %ld frames while the probe was out, longest %lld us\n", framesWhileOut,
              static_cast<long long>(longestUs));
}

}  // namespace
}  // namespace tiltwick::libs::test
