#include "table/flippers.h"

#include "table/table_tuning.h"

namespace tiltwick::table {

using namespace engine;
using physics::BodyType;

namespace {
constexpr float kContentWidth = 600;
constexpr float kStopSensorDx = 70;
constexpr float kStopSensorDy = -50;
constexpr float kJointLimit = 35;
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
                 const FlipperSide& side, bool& held)
    : tweens_(tweens), side_(side), held_(held) {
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
  if (!held_) setBodyType(BodyType::dynamicBody);
}

void Flipper::cancelTransitions() {
  for (TweenHandle handle : transitions_) tweens_.cancel(handle);
  transitions_.clear();
}

void Flipper::startReturn(double timeMs) {
  // Finished tweens need no handle kept.
  std::erase_if(transitions_, [this](TweenHandle h) { return !tweens_.isActive(h); });
  transitions_.push_back(tweens_.to(
      *paddle_, {{Property::x, side_.x}, {Property::y, kFlipperY}, {Property::rotation, side_.restRotation}},
      {timeMs, 0, Easing::linear}));
}

void Flipper::setBodyType(BodyType type) {
  if (auto* body = body_.get(); body && body->isAlive()) body->setType(type);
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
