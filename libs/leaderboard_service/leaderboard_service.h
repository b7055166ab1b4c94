#pragma once
// One leaderboard on the game network: signs in when the application starts, submits a score,
// opens the network's leaderboard view. Signed out, submitting and opening do nothing visible
// (offlineAlert is empty) and nothing is kept for later.
//
// It listens for "applicationStart" from the moment it is made, so one made after the platform
// has reported the start never initialises the network. Replies to its requests are not read.
// Everything arrives between frames on the one thread: the system event, the initialisation
// reports and the replies.
#include <map>
#include <string>

#include "engine/device/log_line.h"
#include "engine/services/game_network/game_network.h"
#include "engine/timing/scope.h"

namespace tiltwick::libs {

struct LeaderboardSettings {
  // The network's id of the game's one leaderboard.
  std::string leaderboardId = "tiltwick.overall";
};

class LeaderboardService {
 public:
  static constexpr const char* provider = "gamecenter";
  static constexpr const char* initLine = "game center init called";

  // `network` and the registries must outlive the service; the init line goes to `console`.
  LeaderboardService(const engine::Schedulers& schedulers, engine::GameNetwork& network,
                     engine::LogLine console, LeaderboardSettings settings = {});
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  // True once the network has reported a signed-in player; false again at every start.
  bool loggedIntoGC() const { return loggedIntoGC_; }
  void onSubmitScore(double score);
  void onShowBoards();
  void offlineAlert() {}
  // The listener of the network's initialisation.
  void initCallback(const engine::GameNetworkEvent& event);

  // The id of the board in use.
  const std::string& currentBoardId() const { return leaderboardIds_.at(currentBoardKey_); }

 private:
  void onLeaderboardSystemEvent(const engine::SystemEvent& event);
  static void scoreRequestListener(const engine::GameNetworkEvent&) {}

  engine::GameNetwork& network_;
  engine::LogLine console_;
  std::map<std::string, std::string> leaderboardIds_;
  std::string currentBoardKey_ = "OverAll";
  bool loggedIntoGC_ = false;
  engine::Scope scope_;
};

}  // namespace tiltwick::libs
