#pragma once
// The second button kit: an image button that reports the plain touch phases, "began" when a
// touch goes down on it and "ended" when that touch is lifted over it, to one handler. A touch
// lifted elsewhere, or cancelled, is reported as "cancelled". Like ImageButton it shows its
// pressed picture while held, takes the focus of the touch and claims every touch that reaches it.
#include <functional>
#include <string>

#include "engine/ui/image_button.h"

namespace tiltwick::engine {

enum class PhaseButtonPhase { began, ended, cancelled };

class PhaseButton;

struct PhaseButtonEvent {
  PhaseButtonPhase phase = PhaseButtonPhase::began;
  PhaseButton* target = nullptr;
  int touchId = 0;
  float x = 0, y = 0;  // content points
};

struct PhaseButtonDef {
  std::string defaultFile;
  std::string overFile;  // shown while held
  float width = 0, height = 0;
};

class PhaseButton : public Group {
 public:
  explicit PhaseButton(const PhaseButtonDef& def);

  // Every phase. The handler may remove the button.
  std::function<void(const PhaseButtonEvent&)> onEvent;

  ImageButton& button() { return *button_; }
  const ImageButton& button() const { return *button_; }
  Size contentSize() const override { return button_->contentSize(); }

 private:
  void report(const ButtonEvent& event);

  ImageButton* button_;
};

const char* phaseButtonPhaseName(PhaseButtonPhase phase);

}  // namespace tiltwick::engine
