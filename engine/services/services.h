#pragma once
// The platform services one engine owns: alert, store popups, ad plug-in, game network and
// reachability probe. Headless runs get the scripted forms, reachable through the script
// pointers; in a window those pointers are null.
#include <memory>

#include "engine/device/log_line.h"
#include "engine/services/alert.h"
#include "engine/services/reachability_probe.h"
#include "engine/services/scripted_alert.h"
#include "engine/services/scripted_reachability_probe.h"
#include "engine/services/stand_in_ad_plugin.h"
#include "engine/services/stand_in_game_network.h"
#include "engine/services/store_popups.h"

struct SDL_Window;

namespace tiltwick::engine {

struct Services {
  std::unique_ptr<Alert> alert;
  StorePopups storePopups;
  StandInAdPlugin ads;
  StandInGameNetwork gameNetwork;
  std::unique_ptr<ReachabilityProbe> reachability;

  ScriptedAlert* alertScript = nullptr;
  ScriptedReachabilityProbe* reachabilityScript = nullptr;

  // Once a frame: answers alerts, advances the ad plug-in's clock, delivers network replies.
  void update(double elapsedMs);
};

// parent: the game's window for the message boxes (none when headless).
Services makeServices(bool headless, SDL_Window* parent, LogLine log = standardErrorLog());

}  // namespace tiltwick::engine
