#pragma once
// The headless alert: answers come from a script that tests fill; with no answer queued an
// alert is cancelled, as if closed without a choice.
#include <deque>
#include <optional>
#include <string>

#include "engine/services/alert/alert.h"

namespace tiltwick::engine {

class ScriptedAlert final : public Alert {
 public:
  // The answers for the next alerts, in order. `source` says where an answer came from ("line
  // 3"), for the fault it may cause.
  void queueAnswer(AlertChoice choice, std::string source = {}) {
    answers_.push_back({choice, std::move(source)});
  }
  void queueButton(int buttonIndex) { queueAnswer(AlertChoice::clicked(buttonIndex)); }
  // While held, alerts stay open and pump answers none of them.
  void holdAnswers(bool hold) { held_ = hold; }

  // Set once an answer chose a button that the alert it met does not have, naming both; that
  // alert then stays open and no later one is answered.
  const std::optional<std::string>& fault() const { return fault_; }

 protected:
  bool answer(const AlertRecord& alert, AlertChoice& choice) override;

 private:
  struct Answer {
    AlertChoice choice;
    std::string source;
  };
  std::deque<Answer> answers_;
  bool held_ = false;
  std::optional<std::string> fault_;
};

}  // namespace tiltwick::engine
