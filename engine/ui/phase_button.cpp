/*
 * Wraps an ImageButton, added as a child, and translates its reports into the three plain phases.
 * The constructor installs the child's one listener, and each report passes through it to the
 * owner's handler, with this object as the target.
 */
#include "engine/ui/phase_button.h"

namespace tiltwick::engine {

PhaseButton::PhaseButton(const PhaseButtonDef& def) {
  ImageButtonDef look;
  look.normalImage = def.defaultFile;
  look.pressedImage = def.overFile;
  look.width = def.width;
  look.height = def.height;
  button_ = add<ImageButton>(look);
  button_->onEvent = [this](const ButtonEvent& event) { report(event); };
}

void PhaseButton::report(const ButtonEvent& event) {
  // Whatever is neither a press nor a release keeps this starting value.
  PhaseButtonPhase phase = PhaseButtonPhase::cancelled;
  if (event.phase == ButtonPhase::press) phase = PhaseButtonPhase::began;
  if (event.phase == ButtonPhase::release) phase = PhaseButtonPhase::ended;
  // A copy, so that a handler that removes the button does not destroy what is running.
  const auto handler = onEvent;
  if (handler) handler({phase, this, event.touchId, event.x, event.y});
}

const char* phaseButtonPhaseName(PhaseButtonPhase phase) {
  switch (phase) {
    case PhaseButtonPhase::began: return "began";
    case PhaseButtonPhase::ended: return "ended";
    case PhaseButtonPhase::cancelled: return "cancelled";
  }
  return "?";
}

}  // namespace tiltwick::engine
