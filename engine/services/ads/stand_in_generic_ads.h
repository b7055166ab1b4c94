#pragma once
// The generic ads interface without a network: each show is answered from a script (the ad
// starts after a delay, fails to start, or nothing comes back), and a started ad is the same
// full-screen card as the plug-in's, closed by a touch, by hide() or by itself after a few
// seconds, when "adEnd" follows. It keeps the network's name and the app id to itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/log_line.h"
#include "engine/services/ads/ad_script.h"
#include "engine/services/ads/delayed_reports.h"
#include "engine/services/ads/generic_ads.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

class StandInGenericAds final : public GenericAds {
 public:
  static constexpr double defaultAutoCloseMs = 3000;

  struct ShowRequest {
    std::string adType;
    bool backButtonDisabled;
    bool operator==(const ShowRequest&) const = default;
  };

  void init(const std::string& networkName, const std::string& appId, GenericAdListener listener) override;
  void show(const std::string& adType, GenericAdShowOptions options) override;
  void hide() override;
  void update(double elapsedMs) override;
  bool overlayShown() const override { return shown_.has_value(); }
  void dismissOverlay() override { closeOverlay(); }

  // Scripting, as for the plug-in: the answers to the next shows in order, else the default
  // (the script's delay runs from the show to "adStart"; `video` means nothing here).
  void queueResponse(AdScript script) { scripts_.queue(script); }
  void setDefaultResponse(AdScript script) { scripts_.setDefault(script); }
  void setAutoClose(double ms) { autoCloseMs_ = ms; }
  // Each show and hide request goes to `trace` as "generic ad show" and "generic ad hide", each
  // end as "generic ad end" when it is delivered. The name and the id never do.
  void traceTo(LogLine trace) { trace_ = std::move(trace); }

  // What the game asked of it; the requests and events are the latest ones (see RecentRecord).
  int initCount() const { return initCount_; }
  bool wasInitialisedWith(std::string_view networkName, std::string_view appId) const {
    return initCount_ > 0 && networkName == networkName_ && appId == appId_;
  }
  const std::vector<ShowRequest>& showRequests() const { return shows_.latest(); }
  int hideRequests() const { return hides_; }
  const std::vector<GenericAdEvent>& deliveredEvents() const { return delivered_.latest(); }

 private:
  void closeOverlay();

  std::string networkName_;
  std::string appId_;
  GenericAdListener listener_;
  int initCount_ = 0;
  RecentRecord<ShowRequest> shows_;
  int hides_ = 0;

  AdScripts scripts_;
  double autoCloseMs_ = defaultAutoCloseMs;

  DelayedReports<GenericAdEvent> reports_;
  std::optional<std::string> shown_;  // the type of the ad on the screen
  double closesAtMs_ = 0;
  RecentRecord<GenericAdEvent> delivered_;
  LogLine trace_;
};

}  // namespace tiltwick::engine
