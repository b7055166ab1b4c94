#include "engine/physics/pivot_joint.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "engine/physics/units.h"

namespace tiltwick::engine::physics {

PivotJoint::PivotJoint(b2RevoluteJoint* joint, Body& first, Body& second)
    : joint_(joint), first_(&first), second_(&second) {}

float PivotJoint::angle() const { return joint_ ? toDegrees(joint_->GetJointAngle() - zeroRadians_) : 0.0f; }

void PivotJoint::setLimits(float lowerDegrees, float upperDegrees) {
  if (!std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees) || lowerDegrees > upperDegrees)
    throw std::invalid_argument("pivot joint limits need lower <= upper, got " + std::to_string(lowerDegrees) +
                                " and " + std::to_string(upperDegrees));
  lower_ = lowerDegrees;
  upper_ = upperDegrees;
  if (!joint_) return;
  zeroRadians_ = joint_->GetJointAngle();
  joint_->SetLimits(zeroRadians_ + toRadians(lowerDegrees), zeroRadians_ + toRadians(upperDegrees));
}

void PivotJoint::enableLimits(bool enabled) {
  if (joint_) joint_->EnableLimit(enabled);
}

bool PivotJoint::limitsEnabled() const { return joint_ && joint_->IsLimitEnabled(); }

void PivotJoint::enableMotor(bool enabled) {
  if (!joint_) return;
  if (motorRestarting_) {
    motorRestarting_ = enabled;  // still comes back on after the sub-step, unless switched off
    return;
  }
  joint_->EnableMotor(enabled);
}

bool PivotJoint::motorEnabled() const { return joint_ && (joint_->IsMotorEnabled() || motorRestarting_); }

void PivotJoint::setMotorSpeed(float degreesPerSecond) {
  if (!joint_ || !std::isfinite(degreesPerSecond)) return;
  const float speed = toRadians(degreesPerSecond);
  if (speed == joint_->GetMotorSpeed()) return;
  joint_->SetMotorSpeed(speed);
  forgetHeldImpulses();
}

// Box2D carries each constraint's impulse into the next step. Under a very large motor torque,
// the impulse built up pushing into a limit is so large that, kept, it pins the body against that limit
// for seconds after the motor turns the other way (the speculative far limit catches it and hands it
// back). Limit impulses are cleared by switching the limits off and on. The motor's is cleared only by
// a step solved with the motor off, so that costs one sub-step and is done only for a motor that was
// straining (holding at least half its torque); a freely turning motor holds little.
void PivotJoint::forgetHeldImpulses() {
  if (joint_->IsLimitEnabled()) {
    joint_->EnableLimit(false);
    joint_->EnableLimit(true);
  }
  const float subStepsPerSecond = static_cast<float>(subStepsPerFrame) / frameSeconds;
  const float heldTorque = std::abs(joint_->GetMotorTorque(subStepsPerSecond));
  if (joint_->IsMotorEnabled() && heldTorque > 0 && heldTorque >= 0.5f * joint_->GetMaxMotorTorque()) {
    joint_->EnableMotor(false);
    motorRestarting_ = true;
  }
}

void PivotJoint::afterStep() {
  if (!joint_ || !motorRestarting_) return;
  motorRestarting_ = false;
  joint_->EnableMotor(true);
}

float PivotJoint::motorSpeed() const { return joint_ ? toDegrees(joint_->GetMotorSpeed()) : 0.0f; }

void PivotJoint::setMaxMotorTorque(float torque) {
  if (!std::isfinite(torque) || torque < 0)
    throw std::invalid_argument("pivot joint motor torque must be 0 or more, got " + std::to_string(torque));
  if (joint_) joint_->SetMaxMotorTorque(torque);
}

float PivotJoint::maxMotorTorque() const { return joint_ ? joint_->GetMaxMotorTorque() : 0.0f; }

}  // namespace tiltwick::engine::physics
