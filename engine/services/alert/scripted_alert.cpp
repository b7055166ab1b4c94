/*
 * Answers each alert from the front of a queue, and stops for good at the first queued answer that
 * does not fit the alert it meets.
 */
#include "engine/services/alert/scripted_alert.h"

#include "engine/device/printable_text.h"

namespace tiltwick::engine {
namespace {

bool hasButton(const AlertRecord& alert, const AlertChoice& choice) {
  return choice.action != AlertAction::clicked ||
         (choice.index >= 1 && static_cast<std::size_t>(choice.index) <= alert.buttons.size());
}

}  // namespace

bool ScriptedAlert::answer(const AlertRecord& alert, AlertChoice& choice) {
  if (held_ || fault_) return false;
  if (answers_.empty()) {
    choice = AlertChoice::cancelled();
    return true;
  }
  const Answer& next = answers_.front();
  // Checked before the pop, so a misfit answer stays queued. With two buttons, answers 1 and 2
  // fit, while 0 or 3 sets the fault.
  if (!hasButton(alert, next.choice)) {
    const std::size_t buttons = alert.buttons.size();
    fault_ = (next.source.empty() ? "" : next.source + ": ") + "answer " +
             std::to_string(next.choice.index) + " names no button of the alert \"" +
             printable(alert.title) + "\", which has " + std::to_string(buttons) +
             (buttons == 1 ? " button" : " buttons");
    return false;
  }
  choice = next.choice;
  answers_.pop_front();
  return true;
}

}  // namespace tiltwick::engine
