#pragma once
// A game network without a network: it records the latest calls, and answers the initialisation and
// each named request from a script; with nothing scripted it stays silent.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/services/game_network/game_network.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

enum class GameNetworkCallKind { init, request, show };

struct GameNetworkCall {
  GameNetworkCallKind kind = GameNetworkCallKind::request;
  std::string name{};  // the provider, the request's name or the view's name
  nlohmann::json params{};
};

class StandInGameNetwork final : public GameNetwork {
 public:
  void init(const std::string& provider, GameNetworkListener listener) override;
  void request(const std::string& name, const nlohmann::json& params,
               GameNetworkListener listener) override;
  void show(const std::string& view, const nlohmann::json& params) override;
  void pump() override;

  // The reports every later init gives its listener, in order.
  void scriptInitReports(std::vector<GameNetworkEvent> reports) {
    initReports_ = std::move(reports);
  }
  // The reply to the next request of that name; one reply answers one request.
  void queueReply(const std::string& requestName, GameNetworkEvent reply);

  // The latest calls (see RecentRecord), oldest first.
  const std::vector<GameNetworkCall>& calls() const { return calls_.latest(); }

 private:
  struct Delivery {
    GameNetworkListener listener;
    GameNetworkEvent event;
  };

  std::vector<GameNetworkEvent> initReports_;
  std::map<std::string, std::deque<GameNetworkEvent>> replies_;
  RecentRecord<GameNetworkCall> calls_;
  std::vector<Delivery> outbox_;
};

}  // namespace tiltwick::engine
