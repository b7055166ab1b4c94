#pragma once
// The native alert: a title, a message and buttons. The answer always reaches the completion
// later, from pump(), never from inside showAlert, so a caller's state is settled first.
#include <functional>
#include <string>
#include <vector>

#include "engine/device/log_line.h"
#include "engine/services/recent_record.h"

namespace tiltwick::engine {

enum class AlertAction { clicked, cancelled };

struct AlertChoice {
  AlertAction action = AlertAction::cancelled;
  int index = 0;  // 1-based button index when clicked; 0 when cancelled
  bool operator==(const AlertChoice&) const = default;

  static AlertChoice clicked(int buttonIndex) { return {AlertAction::clicked, buttonIndex}; }
  static AlertChoice cancelled() { return {}; }
};

using AlertCompletion = std::function<void(const AlertChoice&)>;

struct AlertRecord {
  std::string title{};
  std::string message{};
  std::vector<std::string> buttons{};
  bool operator==(const AlertRecord&) const = default;
};

class Alert {
 public:
  virtual ~Alert() = default;

  // Queues the alert and returns at once; the engine answers it in its next pump().
  void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                 AlertCompletion completion);
  // Answers the alerts queued before this call, in order; an alert shown by a completion
  // waits for the next pump.
  void pump();

  bool hasPending() const { return !pending_.empty(); }
  // The latest alerts shown (see RecentRecord), in order.
  const std::vector<AlertRecord>& shownAlerts() const { return shown_.latest(); }
  // Each alert shown also goes to `trace` as "alert TITLE".
  void traceTo(LogLine trace) { trace_ = std::move(trace); }

 protected:
  // The backend's answer to one alert; false keeps it waiting for a later pump.
  virtual bool answer(const AlertRecord& alert, AlertChoice& choice) = 0;

 private:
  struct Pending {
    AlertRecord alert;
    AlertCompletion completion;
  };
  std::vector<Pending> pending_;
  RecentRecord<AlertRecord> shown_;
  LogLine trace_;
};

}  // namespace tiltwick::engine
