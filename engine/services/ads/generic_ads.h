#pragma once
// The platform's generic ads interface: one object that serves several ad networks, each chosen
// by its name. Initialised once with the network's name, this app's id at that network and a
// listener; then asked to show an ad of a type and to hide it. Every event reaches the listener
// from update(), between frames, never from inside the call that caused it.
#include <functional>
#include <string>

#include "engine/services/ads/full_screen_ad.h"

namespace tiltwick::engine {

// The event types as the interface names them; a network may send others.
inline constexpr const char* kAdStartEvent = "adStart";
inline constexpr const char* kAdEndEvent = "adEnd";

struct GenericAdEvent {
  std::string type;      // kAdStartEvent, kAdEndEvent or a type the game does not know
  bool isError = false;  // on "adStart": the ad failed to start
  std::string adType{};  // "interstitial"
};

using GenericAdListener = std::function<void(const GenericAdEvent&)>;

struct GenericAdShowOptions {
  bool disableBackButton = false;  // the device's back button does nothing while the ad shows
};

class GenericAds : public FullScreenAd {
 public:
  virtual void init(const std::string& networkName, const std::string& appId, GenericAdListener listener) = 0;
  virtual void show(const std::string& adType, GenericAdShowOptions options) = 0;
  // Takes a shown ad away ("adEnd" follows); with none shown it does nothing.
  virtual void hide() = 0;
  // Called by the engine once a frame with the time since the last call.
  virtual void update(double elapsedMs) = 0;
};

}  // namespace tiltwick::engine
