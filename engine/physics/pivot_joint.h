#pragma once
// A pivot (revolute) joint: two bodies held together at one point, free to turn about it.
// Its angle is the second body's turn relative to the first, in degrees clockwise; limits and motor
// speed are in that angle. With the second body held still, a positive motor speed turns the first
// body counter-clockwise.
#include "engine/display/watch.h"

class b2RevoluteJoint;

namespace tiltwick::engine::physics {

class Body;
class PhysicsWorld;

class PivotJoint {
 public:
  PivotJoint(const PivotJoint&) = delete;
  PivotJoint& operator=(const PivotJoint&) = delete;
  ~PivotJoint() = default;

  // False once either body is removed or the world stops.
  bool isAlive() const { return joint_ != nullptr; }
  Body& first() const { return *first_; }
  Body& second() const { return *second_; }

  // The second body's turn relative to the first, measured from the poses when the limits were last
  // set (or, before that, when the joint was made).
  float angle() const;

  // Limits measured from the bodies' poses now: whatever the angle is at this call counts as 0.
  // Throws std::invalid_argument when lower is above upper.
  void setLimits(float lowerDegrees, float upperDegrees);
  float lowerLimit() const { return lower_; }
  float upperLimit() const { return upper_; }
  void enableLimits(bool enabled);
  bool limitsEnabled() const;

  void enableMotor(bool enabled);
  bool motorEnabled() const;
  // Degrees per second of the second body relative to the first, clockwise positive. A new speed
  // starts afresh: what the joint was holding against (a limit, an obstacle) is let go first; a motor
  // that was straining against one is off for the first sub-step after the change.
  void setMotorSpeed(float degreesPerSecond);
  float motorSpeed() const;
  // Newton metres at the world's ratio; throws std::invalid_argument when negative.
  void setMaxMotorTorque(float torque);
  float maxMotorTorque() const;

  const LifeToken& lifeToken() const { return life_; }

 private:
  friend class PhysicsWorld;
  PivotJoint(b2RevoluteJoint* joint, Body& first, Body& second);
  void forgetHeldImpulses();
  // Called by the world after every Box2D step.
  void afterStep();

  b2RevoluteJoint* joint_;
  Body* first_;
  Body* second_;
  // Box2D's joint angle at the last setLimits: the zero the limits and angle() are measured from.
  float zeroRadians_ = 0;
  float lower_ = 0, upper_ = 0;
  // The motor is off for one sub-step so that Box2D drops the impulse it had built up.
  bool motorRestarting_ = false;
  LifeToken life_;
};

}  // namespace tiltwick::engine::physics
