/*
 * Operates the parental gate with queued touches and checks what a pass, a close or a miss does.
 * Showing the gate stores the name of a pending action; releasing a touch over the pass spot runs
 * that action, while the close spot toggles visibility and leaves the name in place. The
 * leaderboard action goes to a LeaderboardService that may be signed out or absent. A listener
 * beneath the gate records the touches that get through, which tells swallowed touches from passed
 * ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/parental_gate/parental_gate.h"
#include "tests/support/harness.h"
#include "tests/support/touches_beneath.h"

namespace tiltwick::libs {
namespace {

using engine::GameNetworkCallKind;
using engine::TouchPhase;

// The spots in content points with the default pass spot.
constexpr engine::Point passSpot{444, 612}, closeSpot{300, 392}, picture{200, 512}, dim{300, 950};

class ParentalGateTest : public ::testing::Test {
 protected:
  engine::Engine& engine() { return harness.engine(); }
  void makeGate(LeaderboardService* leaderboard) {
    gate = std::make_unique<ParentalGate>(engine().stage(), engine::Size{768, 1136}, leaderboard);
  }
  // Press and release go into separate frames, so one tap that reaches the layer beneath counts as
  // two touches there.
  void tap(engine::Point at) {
    engine().queueTouch(1, TouchPhase::began, at);
    harness.step();
    engine().queueTouch(1, TouchPhase::ended, at);
    harness.step();
  }
  std::size_t boardViews() {
    std::size_t n = 0;
    // Counts leaderboard views since the engine started, so a test with several cases has to
    // compare before and after.
    for (const auto& call : engine().services().gameNetwork.calls())
      n += call.kind == GameNetworkCallKind::show && call.name == "leaderboards";
    return n;
  }
  // A leaderboard service the network has signed in.
  std::unique_ptr<LeaderboardService> signedInBoards() {
    // The order matters: the report is scripted, then the service is built so that it hears the
    // start event, and the step delivers the report that signs it in.
    engine().services().gameNetwork.scriptInitReports({{.type = "init", .data = {{"playerID", "G:1"}}}});
    auto boards = std::make_unique<LeaderboardService>(engine().schedulers(), engine().services().gameNetwork,
                                                       engine::LogLine{});
    engine().device().emitSystemEvent(engine::SystemEventType::applicationStart);
    harness.step();
    return boards;
  }

  // The harness comes first because the touch listener is built from its engine, and the gate
  // comes last so that it is destroyed before the stage it sits on.
  testing::Harness harness;
  testing::TouchesBeneath touchesBeneath{engine()};
  std::unique_ptr<ParentalGate> gate;
};

TEST_F(ParentalGateTest, BuiltHiddenOnTopOfTheStageWithItsLayersInOrder) {
  makeGate(nullptr);
  engine::Group& group = gate->gateGroup();
  EXPECT_FALSE(gate->isShown());
  EXPECT_EQ(group.parent(), &engine().stage().root());
  // The last child of the root lies above the others, which puts the gate on top.
  EXPECT_EQ(engine().stage().root().indexOf(&group), engine().stage().root().numChildren() - 1);
  ASSERT_EQ(group.numChildren(), 4u);
  auto* dimLayer = dynamic_cast<engine::Rect*>(group.child(0));
  ASSERT_NE(dimLayer, nullptr);
  EXPECT_EQ(dimLayer->contentSize().width, 768);
  EXPECT_EQ(dimLayer->fill.a, 191);
  EXPECT_EQ(group.child(1), &gate->gatePicture());
  EXPECT_EQ(gate->gatePicture().file(), "libs/parental-gate/Parental-Gate_512x384.png");
  EXPECT_EQ(gate->passButton().x(), passSpot.x);
  EXPECT_EQ(gate->passButton().contentSize().width, 100);
  EXPECT_EQ(gate->closeGateButton().y(), closeSpot.y);
  EXPECT_EQ(gate->closeGateButton().contentSize().width, 90);
  EXPECT_EQ(gate->pendingAction(), "none");
  tap(passSpot);  // hidden: touches go beneath
  EXPECT_EQ(touchesBeneath.size(), 2u);
}

TEST_F(ParentalGateTest, APassRunsThePendingActionByName) {
  struct Case {
    const char* action;
    bool staysShown;
    std::size_t boardViews;
  };
  // The three known actions hide the gate, and only the leaderboard one opens a view. "none" and
  // an unknown name leave it shown.
  const Case cases[] = {{"showLeaderboard", false, 1},
                        {"showMoreGamesScreen", false, 0},
                        {"showFreeAdsPopup", false, 0},
                        {"none", true, 0},
                        {"showSomethingElse", true, 0}};
  const auto boards = signedInBoards();
  makeGate(boards.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const std::size_t viewsBefore = boardViews();
    gate->showParentalGateFunction(c.action);
    tap(passSpot);
    EXPECT_EQ(gate->isShown(), c.staysShown);
    EXPECT_EQ(boardViews() - viewsBefore, c.boardViews);
    EXPECT_EQ(gate->pendingAction(), c.action);  // not cleared by the pass
    // Needed after the two actions that keep the gate open, so that each case starts from a hidden
    // gate.
    gate->hideParentalGateFunction();
  }
  // The gate is shown for each of these taps, so the pass button takes both press and release and
  // nothing reaches the layer beneath.
  EXPECT_TRUE(touchesBeneath.empty());
}

TEST_F(ParentalGateTest, ALeaderboardPassSignedOutOrWithoutTheModuleOnlyHidesTheGate) {
  LeaderboardService signedOut(engine().schedulers(), engine().services().gameNetwork, engine::LogLine{});
  // The cast gives both list entries one pointer type, which a bare nullptr would not. The
  // signed-out service never sees a start event, so not even an initialisation call is recorded.
  for (LeaderboardService* boards : {&signedOut, static_cast<LeaderboardService*>(nullptr)}) {
    makeGate(boards);
    gate->showParentalGateFunction("showLeaderboard");
    tap(passSpot);
    EXPECT_FALSE(gate->isShown());
  }
  EXPECT_TRUE(engine().services().gameNetwork.calls().empty());
}

TEST_F(ParentalGateTest, ThePassActsOnReleaseOverTheSpotOnly) {
  makeGate(nullptr);
  gate->showParentalGateFunction("showMoreGamesScreen");
  engine().queueTouch(1, TouchPhase::began, passSpot);
  harness.step();
  EXPECT_TRUE(gate->isShown());
  // The touch began on the pass button, so its later phases stay with that button even over the
  // picture. The release off the spot neither passes nor reaches the layer beneath.
  engine().queueTouch(1, TouchPhase::moved, picture);
  engine().queueTouch(1, TouchPhase::ended, picture);
  harness.step();
  EXPECT_TRUE(gate->isShown());  // slid off before lifting
  EXPECT_TRUE(touchesBeneath.empty());
}

TEST_F(ParentalGateTest, TheDimLayerAndThePictureLetTouchesThrough) {
  makeGate(nullptr);
  gate->showParentalGateFunction("showFreeAdsPopup");
  tap(picture);
  tap(dim);
  // Two taps with two phases each.
  EXPECT_EQ(touchesBeneath.size(), 4u);
  EXPECT_TRUE(gate->isShown());
}

TEST_F(ParentalGateTest, TheCloseSpotTogglesTheGateAndKeepsThePendingAction) {
  const auto boards = signedInBoards();
  makeGate(boards.get());
  gate->showParentalGateFunction("showFreeAdsPopup");
  tap(closeSpot);
  EXPECT_FALSE(gate->isShown());
  EXPECT_EQ(gate->pendingAction(), "showFreeAdsPopup");
  gate->hideParentalGateFunction();  // on a hidden gate: nothing changes
  EXPECT_FALSE(gate->isShown());
  // The button flips whatever it finds: pressed through a handler while hidden it shows the gate.
  gate->closeGateButton().onEvent({engine::PhaseButtonPhase::ended, &gate->closeGateButton(), 1, 0, 0});
  EXPECT_TRUE(gate->isShown());
  gate->showParentalGateFunction("showLeaderboard");  // a new show replaces the action
  tap(passSpot);
  EXPECT_FALSE(gate->isShown());
  // Only the action from the latest show ran: "showFreeAdsPopup" would have opened no board.
  EXPECT_EQ(boardViews(), 1u);
}

TEST_F(ParentalGateTest, TheGateGoesWithItsObjectAndItsPicturesAreThere) {
  makeGate(nullptr);
  // The gate has to be visible for the screenshot to include its pictures; "none" is enough, as no
  // pass follows.
  gate->showParentalGateFunction("none");
  ASSERT_TRUE(harness.screenshot(harness.documents() / "gate.png"));
  EXPECT_TRUE(harness.missingAssets().empty());
  const std::size_t withGate = engine().stage().root().numChildren();
  gate.reset();
  // Destroying the gate takes its whole group off the stage, which is one child of the root.
  EXPECT_EQ(engine().stage().root().numChildren(), withGate - 1);
}

}  // namespace
}  // namespace tiltwick::libs
