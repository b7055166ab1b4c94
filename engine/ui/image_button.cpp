/*
 * Turns raw touches into button phases by following one touch at a time. A press stores its id in
 * heldTouch_, takes the stage focus and shows the pressed picture; moves switch the picture as the
 * finger leaves and returns; the lift clears the hold and reports the outcome. Handlers run
 * through report(), which allows for the button being destroyed by them.
 */
#include "engine/ui/image_button.h"

namespace tiltwick::engine {

ImageButton::ImageButton(const ImageButtonDef& def)
    : id(def.id), property(def.property), size_{def.width, def.height} {
  normal_ = add<Image>(def.normalImage, def.width, def.height);
  pressed_ = add<Image>(def.pressedImage, def.width, def.height);
  pressed_->setAlpha(def.pressedAlpha);
  pressed_->setVisible(false);
  if (!def.text.empty()) {
    label_ = add<Text>(def.text, def.font, def.fontSize);
    label_->setColor(def.textColor);
    label_->setAlign(TextAlign::center);
  }
  setTouchListener([this](TouchEvent& event) { return onTouch(event); });
}

std::string ImageButton::idName() const {
  if (const auto* s = std::get_if<std::string>(&id)) return *s;
  return {};
}

bool ImageButton::hitTest(Point content) const { return boxContains(contentToLocal(content)); }

void ImageButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) {
    // Forgetting the id makes the touch's later events fail the match in onTouch(), even if the
    // button is enabled again.
    heldTouch_.reset();
    showPressed(false);
  }
}

void ImageButton::showPressed(bool pressed) {
  pressedLook_ = pressed;
  normal_->setVisible(!pressed);
  pressed_->setVisible(pressed);
}

bool ImageButton::onTouch(TouchEvent& event) {
  if (!enabled_) return true;
  const Point at{event.x, event.y};
  if (event.phase == TouchPhase::began) {
    if (heldTouch_) return true;  // a second finger on a held button changes nothing
    heldTouch_ = event.id;
    showPressed(true);
    // Focus keeps the touch coming here after it slides off, which the ended phase depends on.
    if (event.stage) event.stage->setFocus(event.id, this);
    report(ButtonPhase::press, event);
    return true;
  }
  // Touches that began elsewhere and slid on, and other fingers, are swallowed unseen.
  if (heldTouch_ != event.id) return true;
  switch (event.phase) {
    case TouchPhase::moved:
      showPressed(hitTest(at));
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled: {
      const bool liftedOn = hitTest(at);
      // The hold, picture and focus are put back before report(), after which no member is read,
      // since a handler may destroy the button.
      heldTouch_.reset();
      showPressed(false);
      if (event.stage) event.stage->setFocus(event.id, nullptr);
      if (event.phase == TouchPhase::cancelled) {
        report(ButtonPhase::cancelled, event);
      } else {
        report(liftedOn ? ButtonPhase::release : ButtonPhase::ended, event);
      }
      break;
    }
    case TouchPhase::began:
      break;
  }
  return true;
}

void ImageButton::report(ButtonPhase phase, const TouchEvent& touch) {
  // Copies, so that a handler that removes the button does not destroy what is running.
  const ButtonHandler everyPhase = onEvent;
  const ButtonHandler releaseOnly = phase == ButtonPhase::release ? onRelease : ButtonHandler{};
  // Turns false if onEvent destroys the button, and onRelease is then skipped.
  const Watch<ImageButton> self(this);
  const ButtonEvent event{phase, this, touch.id, touch.x, touch.y};
  if (everyPhase) everyPhase(event);
  if (releaseOnly && self) releaseOnly(event);
}

}  // namespace tiltwick::engine
