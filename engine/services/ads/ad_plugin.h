#pragma once
// The interstitial-ad network's plug-in as the game calls it: initialised once with the SDK
// key and a listener, then asked to load and show interstitials. Every report reaches the
// listener from update(), between frames, never from inside the call that caused it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ads/full_screen_ad.h"

namespace tiltwick::engine {

// The phases the game's own code makes and reacts to. A report carries its phase as the plug-in
// names it (a network may report phases the game does not know), so the report keeps the name.
enum class AdPhase { init, loaded, displayed, playbackBegan, hidden, playbackEnded, clicked, failed };
// "init", "loaded", "displayed", "playbackBegan", "hidden", "playbackEnded", "clicked", "failed".
const char* adPhaseName(AdPhase phase);
// The phase a report names; none for a name the game does not know.
std::optional<AdPhase> adPhaseFromName(std::string_view name);

struct AdEvent {
  std::string name = "adsRequest";
  std::string provider{};
  std::string phase{};  // adPhaseName(...) of a phase above, or a name the game does not know
  std::string type{};   // the ad type, "interstitial"
  bool isError = false;
  std::string response{};  // why it failed, when isError
};

using AdListener = std::function<void(const AdEvent&)>;

struct AdInitOptions {
  bool verboseLogging = false;
};

// A shown interstitial covers the whole screen and takes every touch (FullScreenAd).
class InterstitialAdPlugin : public FullScreenAd {
 public:

  virtual void init(const std::string& sdkKey, AdListener listener, AdInitOptions options) = 0;
  virtual void setAgeRestricted(bool restricted) = 0;
  virtual void load(const std::string& adType) = 0;
  virtual void show(const std::string& adType) = 0;
  virtual bool isLoaded(const std::string& adType) const = 0;

  // Called by the engine once a frame with the time since the last call.
  virtual void update(double elapsedMs) = 0;
};

}  // namespace tiltwick::engine
