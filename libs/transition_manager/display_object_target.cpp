/*
 * Maps tween properties onto the getters and setters of a display object held through a watch.
 * Reading gives no value for a property the object lacks or once the object is gone, and writing
 * then does nothing, so callers need no checks of their own. Width and height depend on the
 * object's actual class, found by dynamic casts.
 */
#include "libs/transition_manager/display_object_target.h"

#include "engine/display/shapes.h"

namespace tiltwick::libs {

namespace {

using engine::DisplayObject;

// Only rectangles and images can be given a size.
bool resize(DisplayObject& object, float width, float height) {
  if (auto* rect = dynamic_cast<engine::Rect*>(&object)) {
    rect->setSize(width, height);
    return true;
  }
  if (auto* image = dynamic_cast<engine::Image*>(&object)) {
    image->setSize(width, height);
    return true;
  }
  return false;
}

// Must accept the same classes as resize; otherwise a property could be readable while writes to
// it are ignored.
bool isResizable(const DisplayObject& object) {
  return dynamic_cast<const engine::Rect*>(&object) || dynamic_cast<const engine::Image*>(&object);
}

}  // namespace

// The null result lets the tween libraries answer a missing object with an empty reference.
std::shared_ptr<TweenTarget> DisplayObjectTarget::of(DisplayObject* object) {
  if (!object) return nullptr;
  return std::make_shared<DisplayObjectTarget>(object);
}

std::optional<double> DisplayObjectTarget::get(TweenProperty property) const {
  const DisplayObject* o = object_.get();
  if (!o) return std::nullopt;
  switch (property) {
    case TweenProperty::x: return o->x();
    case TweenProperty::y: return o->y();
    case TweenProperty::rotation: return o->rotation();
    case TweenProperty::xScale: return o->xScale();
    case TweenProperty::yScale: return o->yScale();
    case TweenProperty::alpha: return o->alpha();
    case TweenProperty::width:
      return isResizable(*o) ? std::optional<double>(o->contentSize().width) : std::nullopt;
    case TweenProperty::height:
      return isResizable(*o) ? std::optional<double>(o->contentSize().height) : std::nullopt;
    default: return std::nullopt;
  }
}

void DisplayObjectTarget::set(TweenProperty property, double value) {
  DisplayObject* o = object_.get();
  if (!o) return;
  const auto v = static_cast<float>(value);
  switch (property) {
    case TweenProperty::x: o->setX(v); break;
    case TweenProperty::y: o->setY(v); break;
    case TweenProperty::rotation: o->setRotation(v); break;
    case TweenProperty::xScale: o->setXScale(v); break;
    case TweenProperty::yScale: o->setYScale(v); break;
    case TweenProperty::alpha: o->setAlpha(v); break;
    // Setting one dimension passes the other back as contentSize reports it. If that reads 100 by
    // 50, a width of 120 calls resize with 120 and 50.
    case TweenProperty::width: resize(*o, v, o->contentSize().height); break;
    case TweenProperty::height: resize(*o, o->contentSize().width, v); break;
    default: break;
  }
}

void DisplayObjectTarget::moveBy(double dx, double dy) {
  // The sum is formed in double and narrowed once, and both coordinates change in a single call.
  if (DisplayObject* o = object_.get())
    o->setPosition(static_cast<float>(o->x() + dx), static_cast<float>(o->y() + dy));
}

void DisplayObjectTarget::rotateBy(double degrees) {
  if (DisplayObject* o = object_.get()) o->rotate(static_cast<float>(degrees));
}

}  // namespace tiltwick::libs
