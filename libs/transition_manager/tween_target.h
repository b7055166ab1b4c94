#pragma once
// What a pausable tween moves: thirteen numeric properties of a target, some of which a target
// may lack (the mask ones, on an object without a mask). A lacking property is not tweened.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tiltwick::libs {

// In the order in which every operation visits them.
enum class TweenProperty {
  x, y, width, height, xScale, yScale, alpha, rotation,
  maskX, maskY, maskScaleX, maskScaleY, maskRotation,
};
inline constexpr std::size_t tweenPropertyCount = 13;
inline constexpr std::array<TweenProperty, tweenPropertyCount> tweenProperties{
    TweenProperty::x,         TweenProperty::y,          TweenProperty::width,
    TweenProperty::height,    TweenProperty::xScale,     TweenProperty::yScale,
    TweenProperty::alpha,     TweenProperty::rotation,   TweenProperty::maskX,
    TweenProperty::maskY,     TweenProperty::maskScaleX, TweenProperty::maskScaleY,
    TweenProperty::maskRotation,
};

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  // False once the target has left the display and no longer reports where it is.
  virtual bool isPresent() const = 0;
  // None for a property the target does not have, and for every property once it is gone.
  virtual std::optional<double> get(TweenProperty property) const = 0;
  virtual void set(TweenProperty property, double value) = 0;
  virtual void moveBy(double dx, double dy) = 0;
  virtual void rotateBy(double degrees) = 0;
};

// Puts a value on the target as the tweens do: x and y by a relative move, rotation by a relative
// rotation, the others assigned. Either way the property ends at the value.
void putTweenValue(TweenTarget& target, TweenProperty property, double value);

// One optional value per property: a value present is taken into account, 0 included.
class PropertyValues {
 public:
  std::optional<double>& operator[](TweenProperty p) { return values_[static_cast<std::size_t>(p)]; }
  const std::optional<double>& operator[](TweenProperty p) const {
    return values_[static_cast<std::size_t>(p)];
  }

 private:
  std::array<std::optional<double>, tweenPropertyCount> values_{};
};

using TweenCallback = std::function<void(TweenTarget& target)>;

struct FractionListener {
  double fraction = 0;  // share of the tween's time
  TweenCallback listener;
};

struct TweenParams {
  PropertyValues values;    // target values, or offsets in delta mode
  bool delta = false;
  std::string transition;   // a curve's name ("outQuad"); empty or unknown: linear
  std::optional<double> time;   // ms; 500 when absent
  std::optional<double> delay;  // ms; 0 when absent
  TweenCallback onStart;
  TweenCallback onComplete;
  std::optional<FractionListener> onFrac;
};

// What `from` does before it tweens: puts the target at once at the values in params (in delta
// mode shifts it by them) and rewrites params to lead back (the former values, or the offsets
// negated). A property the target lacks is left alone on both sides.
void reverseTowardsParams(TweenTarget& target, TweenParams& params);

}  // namespace tiltwick::libs
