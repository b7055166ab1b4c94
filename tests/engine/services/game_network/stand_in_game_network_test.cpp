#include "engine/services/game_network/stand_in_game_network.h"

#include <gtest/gtest.h>

namespace tiltwick::engine {
namespace {

using nlohmann::json;

TEST(StandInGameNetworkTest, ScriptedReportsArriveAtThePumpInOrder) {
  StandInGameNetwork network;
  network.scriptInitReports(
      {{.type = "showSignIn"}, {.type = "init", .data = json{{"playerID", "p1"}}}});
  std::vector<GameNetworkEvent> heard;
  network.init("gamecenter", [&](const GameNetworkEvent& e) { heard.push_back(e); });
  EXPECT_TRUE(heard.empty());

  network.pump();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].type, "showSignIn");
  // A report scripted without data arrives as null JSON, so a listener has to allow for that
  // before it reads fields.
  EXPECT_TRUE(heard[0].data.is_null());
  EXPECT_EQ(heard[1].data["playerID"], "p1");
  // Delivered reports are used up, so another pump repeats none.
  network.pump();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(StandInGameNetworkTest, OneReplyAnswersOneRequestAndTheRestStaySilent) {
  StandInGameNetwork network;
  // Queued under the request's name, which the listener then receives as the event's type.
  network.queueReply("setHighScore", {.data = json{{"ok", true}}});
  int replies = 0;
  std::string replyType;
  auto listener = [&](const GameNetworkEvent& e) {
    ++replies;
    replyType = e.type;
  };
  const json score = {{"localPlayerScore", {{"category", "board"}, {"value", 120}}}};
  network.request("setHighScore", score, listener);
  network.request("setHighScore", score, listener);
  network.request("loadScores", json{{"category", "board"}}, listener);
  network.show("leaderboards", json{{"leaderboard", {{"timeScope", "AllTime"}}}});
  network.pump();

  // The first setHighScore spends the only reply; the second and loadScores get none.
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(replyType, "setHighScore");
  // Three requests and one show share a single list in call order, answered or not.
  ASSERT_EQ(network.calls().size(), 4u);
  EXPECT_EQ(network.calls()[0].params["localPlayerScore"]["value"], 120);
  EXPECT_EQ(network.calls()[3].kind, GameNetworkCallKind::show);
  EXPECT_EQ(network.calls()[3].name, "leaderboards");
}

}  // namespace
}  // namespace tiltwick::engine
