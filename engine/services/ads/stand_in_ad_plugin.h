#pragma once
// An ad network without a network: each load is answered from a script (an ad after a delay,
// a failure, or silence), and a shown ad is a full-screen overlay that closes when touched or
// by itself after a few seconds. It keeps the SDK key to itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/log_line.h"
#include "engine/services/ads/ad_plugin.h"
#include "engine/services/ads/ad_script.h"
#include "engine/services/ads/delayed_reports.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

class StandInAdPlugin final : public InterstitialAdPlugin {
 public:
  static constexpr const char* providerName = "standIn";
  static constexpr double defaultAutoCloseMs = 3000;

  void init(const std::string& sdkKey, AdListener listener, AdInitOptions options) override;
  void setAgeRestricted(bool restricted) override { ageRestricted_ = restricted; }
  void load(const std::string& adType) override;
  void show(const std::string& adType) override;
  bool isLoaded(const std::string& adType) const override;

  void update(double elapsedMs) override;
  bool overlayShown() const override { return shown_.has_value(); }
  void dismissOverlay() override { closeOverlay(); }
  // A touch on the ad itself: "clicked", then it closes.
  void clickOverlay();

  // Scripting: answers for the next loads, in order; when none is queued the default holds.
  void queueResponse(AdScript script) { scripts_.queue(script); }
  void setDefaultResponse(AdScript script) { scripts_.setDefault(script); }
  void setInitDelay(double ms) { initDelayMs_ = ms; }
  void setAutoClose(double ms) { autoCloseMs_ = ms; }
  // Each load and show request goes to `trace` as "ad load" and "ad show", each close as
  // "ad hidden" when its report is delivered.
  void traceTo(LogLine trace) { trace_ = std::move(trace); }

  // What the game asked of it; the requests and events are the latest ones (see RecentRecord).
  int initCount() const { return initCount_; }
  bool wasInitialisedWithKey(std::string_view key) const {
    return initCount_ > 0 && key == sdkKey_;
  }
  bool verboseLogging() const { return options_.verboseLogging; }
  std::optional<bool> ageRestricted() const { return ageRestricted_; }
  const std::vector<std::string>& loadRequests() const { return loads_.latest(); }
  const std::vector<std::string>& showRequests() const { return shows_.latest(); }
  const std::vector<AdEvent>& deliveredEvents() const { return delivered_.latest(); }

 private:
  struct ReadyAd {
    std::string type;
    bool video;
  };
  struct Report {
    AdEvent event;
    std::optional<ReadyAd> becomesReady;  // a "loaded" report makes its ad ready as it arrives
  };

  void schedule(double delayMs, AdPhase phase, const std::string& type,
                std::string failure = {}, std::optional<ReadyAd> becomesReady = {});
  void closeOverlay();

  std::string sdkKey_;
  AdListener listener_;
  AdInitOptions options_;
  int initCount_ = 0;
  std::optional<bool> ageRestricted_;
  RecentRecord<std::string> loads_;
  RecentRecord<std::string> shows_;

  AdScripts scripts_;
  double initDelayMs_ = 0;
  double autoCloseMs_ = defaultAutoCloseMs;

  DelayedReports<Report> reports_;
  std::vector<ReadyAd> ready_;
  std::optional<ReadyAd> shown_;
  double closesAtMs_ = 0;
  RecentRecord<AdEvent> delivered_;
  LogLine trace_;
};

}  // namespace tiltwick::engine
