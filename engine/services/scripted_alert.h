#pragma once
// The headless alert: answers come from a script that tests fill; with no answer queued an
// alert is cancelled, as if closed without a choice.
#include <deque>

#include "engine/services/alert.h"

namespace tiltwick::engine {

class ScriptedAlert final : public Alert {
 public:
  // The answers for the next alerts, in order.
  void queueAnswer(AlertChoice choice) { answers_.push_back(choice); }
  void queueButton(int buttonIndex) { queueAnswer(AlertChoice::clicked(buttonIndex)); }
  // While held, alerts stay open and pump answers none of them.
  void holdAnswers(bool hold) { held_ = hold; }

 protected:
  bool answer(const AlertRecord& alert, AlertChoice& choice) override;

 private:
  std::deque<AlertChoice> answers_;
  bool held_ = false;
};

}  // namespace tiltwick::engine
