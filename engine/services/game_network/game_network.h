#pragma once
// A game-network service (sign-in, leaderboards) as the game calls it: initialised with a
// listener, sent named requests with parameters, asked to show a named view. Replies reach
// their listeners from pump(), between frames.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace tiltwick::engine {

struct GameNetworkEvent {
  std::string type{};     // "init", "showSignIn", or the request's name
  nlohmann::json data{};  // null when the report carries none
  bool isError = false;
  std::string errorMessage{};
};

using GameNetworkListener = std::function<void(const GameNetworkEvent&)>;

class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual void init(const std::string& provider, GameNetworkListener listener) = 0;
  virtual void request(const std::string& name, const nlohmann::json& params,
                       GameNetworkListener listener) = 0;
  virtual void show(const std::string& view, const nlohmann::json& params) = 0;
  // Called by the engine once a frame.
  virtual void pump() = 0;
};

}  // namespace tiltwick::engine
