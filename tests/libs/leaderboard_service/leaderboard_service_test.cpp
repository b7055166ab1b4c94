#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/leaderboard_service/leaderboard_service.h"
#include "tests/support/harness.h"

namespace tiltwick::libs {
namespace {

using engine::GameNetworkCall;
using engine::GameNetworkCallKind;
using engine::GameNetworkEvent;

const nlohmann::json player = {{"playerID", "G:1"}, {"alias", "Pat"}};

class LeaderboardServiceTest : public ::testing::Test {
 protected:
  engine::Engine& engine() { return harness.engine(); }
  engine::StandInGameNetwork& network() { return engine().services().gameNetwork; }
  void load() {
    // Replaces any service from an earlier load, so a test that loads repeatedly begins signed out
    // each time. Lines the service prints are collected in `console`.
    service = std::make_unique<LeaderboardService>(engine().schedulers(), network(),
                                                   [this](const std::string& line) { console.push_back(line); },
                                                   LeaderboardSettings{"board.overall"});
  }
  // The platform reports the start; the network's answers arrive in the next frame.
  void start() {
    // The service has to be loaded before this event, and reports have to be scripted before it
    // too; the step then delivers them.
    engine().device().emitSystemEvent(engine::SystemEventType::applicationStart);
    harness.step();
  }
  // The requests and views of that name, in order.
  std::vector<GameNetworkCall> requests(const std::string& name) {
    std::vector<GameNetworkCall> found;
    // Initialisation calls are left out, so a count covers only requests and views.
    for (const GameNetworkCall& call : network().calls())
      if (call.kind != GameNetworkCallKind::init && call.name == name) found.push_back(call);
    return found;
  }

  // Declared before the service, so it is destroyed after it: the service is built on the engine's
  // schedulers and network.
  testing::Harness harness;
  std::vector<std::string> console;
  std::unique_ptr<LeaderboardService> service;
};

TEST_F(LeaderboardServiceTest, SignedOutNothingIsSentOrShown) {
  load();
  // Called before the start and again after it, because with no report from the network both
  // moments count as signed out. The one recorded call is the initialisation.
  service->onSubmitScore(120);
  service->onShowBoards();
  start();  // the network never answers
  service->onSubmitScore(120);
  service->onShowBoards();
  ASSERT_EQ(network().calls().size(), 1u);
  EXPECT_EQ(network().calls()[0].kind, GameNetworkCallKind::init);
  EXPECT_EQ(network().calls()[0].name, "gamecenter");
  EXPECT_FALSE(service->loggedIntoGC());
  EXPECT_TRUE(console.empty());
}

TEST_F(LeaderboardServiceTest, ASignedInReportLoadsTheTopTenThenScoresAndBoardsGoOut) {
  network().scriptInitReports({{.type = "init", .data = player}});
  load();
  start();
  EXPECT_TRUE(service->loggedIntoGC());
  EXPECT_EQ(console, std::vector<std::string>{"game center init called"});
  const auto loads = requests("loadScores");
  // Signing in alone triggers this load; no score or board has been asked for yet.
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].params, (nlohmann::json{{"leaderboard",
                                              {{"category", "board.overall"},
                                               {"playerScope", "Global"},
                                               {"timeScope", "AllTime"},
                                               {"range", {1, 10}}}}}));

  service->onSubmitScore(120);
  const auto scores = requests("setHighScore");
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].params["localPlayerScore"]["category"], "board.overall");
  EXPECT_EQ(scores[0].params["localPlayerScore"]["value"], 120);

  service->onShowBoards();
  const auto views = requests("leaderboards");
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].kind, GameNetworkCallKind::show);
  EXPECT_EQ(views[0].params, (nlohmann::json{{"leaderboard", {{"category", "board.overall"}, {"timeScope", "AllTime"}}}}));
  // A failed reply to a submission is read by nobody and changes nothing.
  network().queueReply("setHighScore", {.isError = true, .errorMessage = "offline"});
  // The step lets the queued error reply arrive before the sign-in state is checked again.
  service->onSubmitScore(130);
  harness.step();
  EXPECT_TRUE(service->loggedIntoGC());
}

TEST_F(LeaderboardServiceTest, EveryReportPrintsTheLineAndOnlyOneWithDataSignsIn) {
  struct Case {
    const char* what;
    GameNetworkEvent report;
    bool signsIn;
  };
  const Case cases[] = {
      {"sign-in asked", {.type = "showSignIn", .data = player}, false},
      {"no data", {.type = "init"}, false},
      {"an error without data", {.type = "init", .isError = true, .errorMessage = "denied"}, false},
      {"a player", {.type = "init", .data = player}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console.clear();
    load();
    // The callback is called directly, with no start event, so each report is judged on its own.
    // Data alone is not enough: "showSignIn" with a player does not sign in.
    service->initCallback(c.report);
    EXPECT_EQ(service->loggedIntoGC(), c.signsIn);
    EXPECT_EQ(console, std::vector<std::string>{"game center init called"});
  }
  // Counted over all four cases, which share one network: only the player report led to a load.
  EXPECT_EQ(requests("loadScores").size(), 1u);
}

TEST_F(LeaderboardServiceTest, ALaterReportWithDataStillSignsInAndAStartSignsOutAgain) {
  network().scriptInitReports({{.type = "showSignIn"}, {.type = "init", .data = player}});
  load();
  start();
  EXPECT_TRUE(service->loggedIntoGC());
  // One line for each of the two reports, including the first, which does not sign in.
  EXPECT_EQ(console.size(), 2u);
  // With no reports scripted nothing can sign the service in again, and the check follows without
  // a step, so the start event itself clears the state.
  network().scriptInitReports({});
  engine().device().emitSystemEvent(engine::SystemEventType::applicationStart);
  EXPECT_FALSE(service->loggedIntoGC());
}

TEST_F(LeaderboardServiceTest, OtherSystemEventsAreIgnored) {
  network().scriptInitReports({{.type = "init", .data = player}});
  load();
  // A resume does not initialise the network, so the scripted player report is never delivered.
  engine().device().emitSystemEvent(engine::SystemEventType::applicationResume);
  harness.step();
  EXPECT_TRUE(network().calls().empty());
}

// Loaded after the platform has reported the start, it never initialises the network.
TEST_F(LeaderboardServiceTest, LoadedAfterTheStartItStaysSignedOut) {
  network().scriptInitReports({{.type = "init", .data = player}});
  // Emitted while no service exists to hear it, and loading later does not catch up on it.
  engine().device().emitSystemEvent(engine::SystemEventType::applicationStart);
  load();
  harness.step(3);
  service->onSubmitScore(5);
  EXPECT_TRUE(network().calls().empty());
  EXPECT_FALSE(service->loggedIntoGC());
}

}  // namespace
}  // namespace tiltwick::libs
