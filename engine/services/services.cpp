/*
 * Builds the services for a headless or a windowed run and drives them from one update call.
 * Headless, alerts and reachability are answered from scripts; otherwise by a message box and real
 * sockets.
 */
#include "engine/services/services.h"

#include "engine/services/alert/message_box_alert.h"
#include "engine/services/reachability/tcp_reachability_probe.h"

namespace tiltwick::engine {

ReachabilityRequest Services::askReachable(const std::string& host, int port, int timeoutMs,
                                           ReachabilityCompletion completion) {
  return reachabilityChecks.ask(reachability, host, port, timeoutMs, std::move(completion));
}

void Services::answerReachabilityWith(bool reachable) {
  auto probe = std::make_shared<ScriptedReachabilityProbe>();
  probe->setReachable(reachable);
  // Taken before the move below empties `probe`; the pointer does not own the script.
  reachabilityScript = probe.get();
  reachability = std::move(probe);
}

void Services::update(double elapsedMs) {
  alert->pump();
  ads.update(elapsedMs);
  genericAds.update(elapsedMs);
  gameNetwork.pump();
  // Last in the order, so a question asked by an alert's completion to a probe that cannot block
  // is answered within the same update.
  reachabilityChecks.pump();
}

Services makeServices(bool headless, SDL_Window* parent, LogLine log, LogLine trace) {
  Services services;
  if (headless) {
    auto alert = std::make_unique<ScriptedAlert>();
    services.alertScript = alert.get();
    services.alert = std::move(alert);
    services.answerReachabilityWith(false);
  } else {
    services.alert = std::make_unique<MessageBoxAlert>(parent, std::move(log));
    services.reachability = std::make_shared<TcpReachabilityProbe>();
  }
  services.alert->traceTo(trace);
  services.storePopups.traceTo(trace);
  services.ads.traceTo(trace);
  services.genericAds.traceTo(trace);
  return services;
}

}  // namespace tiltwick::engine
