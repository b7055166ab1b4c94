#include "table/flippers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/content_area.h"
#include "engine/physics/world_settings.h"
#include "engine/timing/frame_rate.h"
#include "table/table_tuning.h"

namespace tiltwick::table {

using namespace engine;
using physics::BodyType;

namespace {
constexpr float kContentWidth = contentArea.width;
constexpr float kStopSensorDx = 70;
constexpr float kStopSensorDy = -50;
constexpr float kJointLimit = 35;

// A point fixed to a body, `local` from its origin, once the body is turned by `degrees` clockwise.
Point turned(Point local, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {local.x * c - local.y * s, local.x * s + local.y * c};
}

// `step` on from `from`, but not past `to`.
float advancedToward(float from, float step, float to) {
  const float next = from + step;
  return step > 0 ? std::min(next, to) : std::max(next, to);
}
}  // namespace

const FlipperSide kLeftFlipperSide{"paddleLeft",
                                   "paddle-left.png",
                                   "paddle-left",
                                   kContentWidth / 2 - 114,
                                   +35,
                                   +tuning::kFlipperMotorSpeed,
                                   "paddleLeftButton",
                                   "paddle-button-left-up.png",
                                   "paddle-button-left-press.png",
                                   kContentWidth / 2 - 210};
const FlipperSide kRightFlipperSide{"paddleRight",
                                    "paddle-right.png",
                                    "paddle-right",
                                    kContentWidth / 2 + 114,
                                    -35,
                                    -tuning::kFlipperMotorSpeed,
                                    "paddleRightButton",
                                    "paddle-button-right-up.png",
                                    "paddle-button-right-press.png",
                                    kContentWidth / 2 + 212};

Flipper::Flipper(Group& levelGroup, PhysicsWorld& world, Tweens& tweens, const shapedefs::ShapeTable& shapes,
                 const FlipperSide& side)
    : tweens_(tweens), side_(side) {
  paddle_ = levelGroup.add<Image>(side.image, 210.0f, 40.0f);
  paddle_->name = side.bodyName;
  paddle_->setPosition(side.x, kFlipperY);
  physics::BodyDef paddleDef;
  paddleDef.type = BodyType::dynamicBody;
  paddleDef.fixtures = shapes.get(side.shape);
  paddleDef.bullet = true;
  paddleDef.allowSleep = false;
  physics::Body& paddleBody = world.addBody(*paddle_, paddleDef);
  body_ = &paddleBody;

  anchor_ = levelGroup.add<Circle>(5.0f);
  anchor_->name = "flipperAnchor";
  anchor_->fill = {100, 100, 100, 0};
  anchor_->setPosition(side.x, kFlipperY);
  physics::BodyDef anchorDef;
  anchorDef.type = BodyType::staticBody;
  anchorDef.material.density = tuning::kAnchorDensity;
  anchorDef.material.friction = 0;
  anchorDef.material.bounce = 0;
  physics::Body& anchorBody = world.addBody(*anchor_, anchorDef);

  physics::PivotJoint& joint = world.addPivotJoint(paddleBody, anchorBody, {side.x, kFlipperY});
  // The limits count from the unturned pose, so the flipper swings between −35° and +35°.
  joint.setLimits(-kJointLimit, kJointLimit);
  joint.enableLimits(true);
  paddle_->setRotation(side.restRotation);
  joint.enableMotor(true);
  joint.setMaxMotorTorque(tuning::kFlipperMotorTorque);
  joint.setMotorSpeed(0);
  joint_ = &joint;
}

void Flipper::press() {
  cancelTransitions();
  held_ = true;
  setBodyType(BodyType::dynamicBody);
  setMotorSpeed(side_.motorSpeed);
}

void Flipper::release() {
  held_ = false;
  setMotorSpeed(0);
  startReturn(kReleaseReturnMs);
}

void Flipper::onStopSensor() {
  if (!held_) return;
  setMotorSpeed(0);
  setBodyType(BodyType::staticBody);
}

void Flipper::onBallBegan() {
  if (held_) return;
  cancelTransitions();
  setBodyType(BodyType::staticBody);
}

void Flipper::onBallEnded() {
  if (held_) return;
  startReturn(kBallReturnMs);
}

void Flipper::unfreezeUnlessHeld() {
  if (held_) return;
  // A flipper being carried back stays kinematic and is dynamic once it is back.
  if (returning_)
    typeAfterReturn_ = BodyType::dynamicBody;
  else
    setBodyType(BodyType::dynamicBody);
}

void Flipper::cancelTransitions() {
  returns_.clear();
  transitions_.clear();
  if (returning_) stopCarrying(false);
}

void Flipper::startReturn(double timeMs) {
  // Finished tweens need no handle kept.
  std::erase_if(transitions_, [](const TaskRef& t) { return !t.isActive(); });
  std::erase_if(returns_, [](const Return& r) { return !r.tween.isActive(); });
  if (physics::Body* body = liveBody(); body && !returning_) {
    // A static body cannot push the ball, and a dynamic one is held by its motor at speed 0:
    // carried back kinematic, it pushes the ball aside. It gets its own type back once back.
    typeAfterReturn_ = body->type();
    body->setType(BodyType::kinematicBody);
    body->setLinearVelocity(0, 0);
    body->setAngularVelocity(0);
    returning_ = true;
  }
  returnPose_.setPosition(paddle_->x(), paddle_->y());
  returnPose_.setRotation(paddle_->rotation());
  const float perFrame = static_cast<float>(frameMs / timeMs);
  Return added;
  added.stepXY = {(side_.x - paddle_->x()) * perFrame, (kFlipperY - paddle_->y()) * perFrame};
  added.stepRotation = (side_.restRotation - paddle_->rotation()) * perFrame;
  added.tween = tweens_.to(
      returnPose_, {{Property::x, side_.x}, {Property::y, kFlipperY}, {Property::rotation, side_.restRotation}},
      {timeMs, 0, Easing::linear, [this] { onReturnTweenDone(); }});
  transitions_.push_back(added.tween.ref());
  returns_.push_back(std::move(added));
}

void Flipper::driveReturn() {
  if (!returning_) return;
  physics::Body* body = liveBody();
  const Return* latest = nullptr;  // the latest tween made wins, as on the stand-in
  for (auto it = returns_.rbegin(); it != returns_.rend() && !latest; ++it)
    if (it->tween.isActive()) latest = &*it;
  if (!body || !latest) {  // its tweens were cancelled from elsewhere
    returns_.clear();
    stopCarrying(false);
    return;
  }
  // The tweens step after this and again before the next physics step has ended, so the pose
  // two frames on from the stand-in is where the return stands when the next frame is drawn.
  const Point target{advancedToward(returnPose_.x(), 2 * latest->stepXY.x, side_.x),
                     advancedToward(returnPose_.y(), 2 * latest->stepXY.y, kFlipperY)};
  const float targetRotation =
      advancedToward(returnPose_.rotation(), 2 * latest->stepRotation, side_.restRotation);
  // Box2D moves the body's centre of mass and turns it about that: the centre must go where it
  // lies once the body stands at the target, so the pivot stays where it is.
  const Point origin = body->position();
  const float angle = body->angle();
  const Point centre = body->worldCenter();
  const Point fromOrigin = turned({centre.x - origin.x, centre.y - origin.y}, -angle);
  const Point nextFromOrigin = turned(fromOrigin, targetRotation);
  const float dt = physics::frameSeconds;
  body->setLinearVelocity((target.x + nextFromOrigin.x - centre.x) / dt, (target.y + nextFromOrigin.y - centre.y) / dt);
  body->setAngularVelocity((targetRotation - angle) / dt);
}

void Flipper::onReturnTweenDone() {
  for (const Return& r : returns_)
    if (r.tween.isActive()) return;  // another return still runs
  returns_.clear();
  if (returning_) stopCarrying(true);
}

void Flipper::stopCarrying(bool atRest) {
  returning_ = false;
  // The body is there but for float rounding; the rest pose is exact.
  if (atRest) {
    paddle_->setPosition(side_.x, kFlipperY);
    paddle_->setRotation(side_.restRotation);
  }
  physics::Body* body = liveBody();
  if (!body) return;
  body->setLinearVelocity(0, 0);
  body->setAngularVelocity(0);
  body->setType(typeAfterReturn_);
}

physics::Body* Flipper::liveBody() const {
  physics::Body* body = body_.get();
  return body && body->isAlive() ? body : nullptr;
}

void Flipper::setBodyType(BodyType type) {
  if (physics::Body* body = liveBody()) body->setType(type);
}

void Flipper::setMotorSpeed(float speed) {
  if (auto* joint = joint_.get(); joint && joint->isAlive()) joint->setMotorSpeed(speed);
}

Rect& makeFlipperStopSensor(Group& levelGroup, PhysicsWorld& world, const FlipperSide& side) {
  const float towardMiddle = side.restRotation > 0 ? kStopSensorDx : -kStopSensorDx;
  auto* sensor = levelGroup.add<Rect>(2.0f, 2.0f);
  // Both sensors carry the one name; nothing reads it.
  sensor->name = "leftPaddleSensor";
  sensor->fill = {200, 0, 0, 0};
  sensor->setPosition(side.x + towardMiddle, kFlipperY + kStopSensorDy);
  physics::BodyDef def;
  def.type = BodyType::staticBody;
  def.sensor = true;
  world.addBody(*sensor, def);
  return *sensor;
}

ImageButton& makeFlipperButton(Group& levelGroup, const FlipperSide& side) {
  ImageButtonDef def;
  def.normalImage = side.buttonImage;
  def.pressedImage = side.buttonPressedImage;
  def.width = 120;
  def.height = 120;
  auto* button = levelGroup.add<ImageButton>(def);
  button->name = side.buttonName;
  button->setPosition(side.buttonX, kFlipperButtonY);
  return *button;
}

}  // namespace tiltwick::table
