/*
 * Turns scripted reports and replies into deliveries: init and request only append to the outbox,
 * and pump hands its contents to the listeners. Calls are recorded whether or not anything is
 * scripted for them.
 */
#include "engine/services/game_network/stand_in_game_network.h"

namespace tiltwick::engine {

void StandInGameNetwork::init(const std::string& provider, GameNetworkListener listener) {
  calls_.add({GameNetworkCallKind::init, provider, nullptr});
  for (const GameNetworkEvent& report : initReports_) outbox_.push_back({listener, report});
}

void StandInGameNetwork::request(const std::string& name, const nlohmann::json& params,
                                 GameNetworkListener listener) {
  calls_.add({GameNetworkCallKind::request, name, params});
  const auto found = replies_.find(name);
  // A queue that has run empty stays in the map, so both cases mean silence.
  if (found == replies_.end() || found->second.empty()) return;
  outbox_.push_back({std::move(listener), std::move(found->second.front())});
  found->second.pop_front();
}

void StandInGameNetwork::show(const std::string& view, const nlohmann::json& params) {
  calls_.add({GameNetworkCallKind::show, view, params});
}

void StandInGameNetwork::queueReply(const std::string& requestName, GameNetworkEvent reply) {
  if (reply.type.empty()) reply.type = requestName;
  replies_[requestName].push_back(std::move(reply));
}

void StandInGameNetwork::pump() {
  std::vector<Delivery> due;
  // The swap lets a listener call init or request during the loop; what that adds waits for the
  // next pump.
  due.swap(outbox_);
  for (const Delivery& delivery : due) {
    if (delivery.listener) delivery.listener(delivery.event);
  }
}

}  // namespace tiltwick::engine
