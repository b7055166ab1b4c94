#include "engine/services/services.h"

#include "engine/services/message_box_alert.h"
#include "engine/services/tcp_reachability_probe.h"

namespace tiltwick::engine {

void Services::update(double elapsedMs) {
  alert->pump();
  ads.update(elapsedMs);
  gameNetwork.pump();
}

Services makeServices(bool headless, SDL_Window* parent, LogLine log) {
  Services services;
  if (headless) {
    auto alert = std::make_unique<ScriptedAlert>();
    services.alertScript = alert.get();
    services.alert = std::move(alert);
    auto probe = std::make_unique<ScriptedReachabilityProbe>();
    services.reachabilityScript = probe.get();
    services.reachability = std::move(probe);
  } else {
    services.alert = std::make_unique<MessageBoxAlert>(parent, std::move(log));
    services.reachability = std::make_unique<TcpReachabilityProbe>();
  }
  return services;
}

}  // namespace tiltwick::engine
