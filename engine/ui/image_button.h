#pragma once
// A button of two pictures: the normal one, and the pressed one shown while a touch that went
// down on the button is held over it. It reports the phases press, release (lifted on it), ended
// (lifted off it) and cancelled, and claims every touch that reaches it.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tiltwick::engine {

enum class ButtonPhase { press, release, ended, cancelled };

// A button's id may be nothing, a name, or a list of strings (such as store identifiers).
using ButtonId = std::variant<std::monostate, std::string, std::vector<std::string>>;

class ImageButton;

struct ButtonEvent {
  ButtonPhase phase = ButtonPhase::press;
  ImageButton* target = nullptr;
  int touchId = 0;
  float x = 0, y = 0;  // content points
};

using ButtonHandler = std::function<void(const ButtonEvent&)>;

struct ImageButtonDef {
  std::string normalImage;
  std::string pressedImage;
  float width = 0, height = 0;
  float pressedAlpha = 1;
  // Centred on the button when not empty.
  std::string text;
  std::string font;
  float fontSize = 16;
  Color textColor{255, 255, 255, 255};
  ButtonId id;
  std::optional<int> property;
};

class ImageButton : public Group {
 public:
  explicit ImageButton(const ImageButtonDef& def);

  ButtonId id;
  // A number the button carries for its handler (a level button's level).
  std::optional<int> property;
  // Every phase. A handler may remove the button.
  ButtonHandler onEvent;
  // Only "release", after onEvent.
  ButtonHandler onRelease;

  // The id when it is a name, else empty.
  std::string idName() const;

  // A disabled button still claims its touches but shows no pressed picture and reports nothing.
  // Disabling it while held drops that touch without a report.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return heldTouch_.has_value() && pressedLook_; }
  // The touch that went down on the button and has not been lifted, if any.
  std::optional<int> heldTouch() const { return heldTouch_; }

  Image& normalPicture() { return *normal_; }
  const Image& normalPicture() const { return *normal_; }
  Image& pressedPicture() { return *pressed_; }
  const Image& pressedPicture() const { return *pressed_; }
  Text* label() { return label_; }
  const Text* label() const { return label_; }

  // The button's own box, whichever picture shows.
  Size contentSize() const override { return size_; }
  bool hitTest(Point content) const override;

 private:
  bool onTouch(TouchEvent& event);
  void showPressed(bool pressed);
  void report(ButtonPhase phase, const TouchEvent& touch);

  Size size_;
  Image* normal_ = nullptr;
  Image* pressed_ = nullptr;
  Text* label_ = nullptr;
  bool enabled_ = true;
  bool pressedLook_ = false;
  std::optional<int> heldTouch_;
};

}  // namespace tiltwick::engine
