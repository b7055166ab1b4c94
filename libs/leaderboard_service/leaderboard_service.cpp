/*
 * Holds back score submissions and the leaderboard view until the network has reported a player.
 * The application start clears the login flag and begins initialisation; the report arrives in
 * initCallback, which sets the flag and requests ranks 1 to 10. From then on submissions and views
 * are passed to the network for the current board.
 */
#include "libs/leaderboard_service/leaderboard_service.h"

namespace tiltwick::libs {

// The map key must equal the initial currentBoardKey_, because currentBoardId looks it up with at,
// which throws when it is missing.
LeaderboardService::LeaderboardService(const engine::Schedulers& schedulers,
                                       engine::GameNetwork& network, engine::LogLine console,
                                       LeaderboardSettings settings)
    : network_(network),
      console_(std::move(console)),
      leaderboardIds_{{"OverAll", std::move(settings.leaderboardId)}},
      scope_(schedulers) {
  scope_.onSystemEvent([this](const engine::SystemEvent& event) { onLeaderboardSystemEvent(event); });
}

void LeaderboardService::onLeaderboardSystemEvent(const engine::SystemEvent& event) {
  if (event.type != engine::SystemEventType::applicationStart) return;
  // Cleared before init, so that a report delivered during that call is not overwritten.
  loggedIntoGC_ = false;
  network_.init(provider, [this](const engine::GameNetworkEvent& report) { initCallback(report); });
}

void LeaderboardService::initCallback(const engine::GameNetworkEvent& event) {
  // A sign-in prompt or a report without data leaves the flag as it was; neither one clears it.
  if (event.type != "showSignIn" && !event.data.is_null()) {
    loggedIntoGC_ = true;
    network_.request("loadScores",
                     {{"leaderboard",
                       {{"category", currentBoardId()},
                        {"playerScope", "Global"},
                        {"timeScope", "AllTime"},
                        {"range", {1, 10}}}}},
                     scoreRequestListener);
  }
  if (console_) console_(initLine);
}

void LeaderboardService::onSubmitScore(double score) {
  if (!loggedIntoGC_) {
    offlineAlert();
    return;
  }
  network_.request("setHighScore",
                   {{"localPlayerScore", {{"category", currentBoardId()}, {"value", score}}}},
                   scoreRequestListener);
}

void LeaderboardService::onShowBoards() {
  if (!loggedIntoGC_) {
    offlineAlert();
    return;
  }
  network_.show("leaderboards", {{"leaderboard", {{"category", currentBoardId()}, {"timeScope", "AllTime"}}}});
}

}  // namespace tiltwick::libs
