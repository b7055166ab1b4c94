/*
 * Uses up one queued answer per alert, or cancels when none is left; holding consumes nothing.
 */
#include "engine/services/scripted_alert.h"

namespace tiltwick::engine {

bool ScriptedAlert::answer(const AlertRecord&, AlertChoice& choice) {
  if (held_) return false;
  if (answers_.empty()) {
    choice = AlertChoice::cancelled();
  } else {
    choice = answers_.front();
    answers_.pop_front();
  }
  return true;
}

}  // namespace tiltwick::engine
