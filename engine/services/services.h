#pragma once
// The platform services one engine owns: alert, store popups, ad plug-in, generic ads interface,
// game network and reachability probe. Headless runs get the scripted forms, reachable through the script
// pointers; in a window those pointers are null.
#include <memory>

#include "engine/device/log_line.h"
#include "engine/services/ads/stand_in_ad_plugin.h"
#include "engine/services/ads/stand_in_generic_ads.h"
#include "engine/services/alert/alert.h"
#include "engine/services/alert/scripted_alert.h"
#include "engine/services/game_network/stand_in_game_network.h"
#include "engine/services/reachability/reachability_checks.h"
#include "engine/services/reachability/reachability_probe.h"
#include "engine/services/reachability/scripted_reachability_probe.h"
#include "engine/services/store/store_popups.h"

struct SDL_Window;

namespace tiltwick::engine {

struct Services {
  std::unique_ptr<Alert> alert;
  StorePopups storePopups;
  StandInAdPlugin ads;
  // Only a start-up for a second ad network uses it; the live game never does.
  StandInGenericAds genericAds;
  StandInGameNetwork gameNetwork;
  // Shared with the threads of questions still being answered.
  std::shared_ptr<ReachabilityProbe> reachability;
  ReachabilityChecks reachabilityChecks;

  ScriptedAlert* alertScript = nullptr;
  ScriptedReachabilityProbe* reachabilityScript = nullptr;

  // Asks the probe without waiting; the answer comes from a later update() (see
  // ReachabilityChecks). The probe is the one installed when this is called.
  [[nodiscard]] ReachabilityRequest askReachable(const std::string& host, int port, int timeoutMs,
                                                 ReachabilityCompletion completion);
  // Puts a scripted probe with this fixed answer in place of the current one (in a window too).
  void answerReachabilityWith(bool reachable);

  // Once a frame: answers alerts, advances the clocks of the ad plug-in and the ads interface, delivers network replies
  // and reachability answers.
  void update(double elapsedMs);
};

// parent: the game's window for the message boxes (none when headless). `trace` receives the
// services' stable trace lines; empty, it is off.
Services makeServices(bool headless, SDL_Window* parent, LogLine log = standardErrorLog(),
                      LogLine trace = {});

}  // namespace tiltwick::engine
