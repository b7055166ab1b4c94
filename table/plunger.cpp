#include "table/plunger.h"

#include "table/table_tuning.h"

namespace tiltwick::table {

using namespace engine;
using physics::BodyType;

namespace {
// Drag and release clamps; a release may find the plunger up to 856 before it is clamped.
constexpr float kDragTop = 764;
constexpr float kDragBottom = 854;
constexpr float kReleaseBottom = 856;
constexpr float kSpringRestHeight = 160;
// The spring's reference point stays where its bottom centre was when it was made.
constexpr float kSpringReferenceBelowCentre = 80;
constexpr double kResetDelaySeconds = 0.01;
constexpr float kPullWidth = 46;
constexpr float kPullHeight = 170;
constexpr float kSpringWidth = 30;
// The reset sensor: a small square whose top left corner is at (550, 676), in the lane above the plunger.
constexpr float kResetSensorSize = 3;
constexpr engine::Point kResetSensorTopLeft{550, 676};
constexpr engine::Color kSensorFill{200, 0, 0, 0};
// The spring's squeeze is counted from this plunger height; it gets this much slack and its centre
// rises this far.
constexpr float kSpringSqueezeFromY = 755;
constexpr float kSpringSlack = 10;
constexpr float kSpringCentreLift = 5;

// A touch that is not a number (the comparisons below are false for NaN) puts it at rest.
float clampDrag(float y) {
  if (!(y >= kDragTop)) return kPlungerRestY;
  if (y > kDragBottom) return kPlungerLowestY;
  return y;
}

float clampRelease(float y) {
  if (!(y >= kDragTop)) return kPlungerRestY;
  if (y > kReleaseBottom) return kPlungerLowestY;
  return y;
}

}  // namespace

Plunger::Plunger(Group& levelGroup, PhysicsWorld& world, Scope& scope, const shapedefs::ShapeTable& shapes,
                 Hooks hooks)
    : scope_(scope), hooks_(std::move(hooks)) {
  pull_ = levelGroup.add<Image>("pull.png", kPullWidth, kPullHeight);
  pull_->name = "pull";
  pull_->setPosition(kPlungerX, kPlungerRestY);
  physics::BodyDef def;
  def.type = BodyType::staticBody;
  def.fixtures = shapes.get("pull");
  body_ = &world.addBody(*pull_, def);

  spring_ = levelGroup.add<Image>("spring.png", kSpringWidth, kSpringRestHeight);
  spring_->name = "spring";
  spring_->setReferenceOffset({0, kSpringReferenceBelowCentre});
  restSpring();

  resetSensor_ = levelGroup.add<Rect>(kResetSensorSize, kResetSensorSize);
  resetSensor_->name = "resetPull";
  resetSensor_->fill = kSensorFill;
  resetSensor_->setPosition(kResetSensorTopLeft.x + kResetSensorSize / 2, kResetSensorTopLeft.y + kResetSensorSize / 2);
  physics::BodyDef sensorDef;
  sensorDef.type = BodyType::staticBody;
  sensorDef.sensor = true;
  resetBody_ = &world.addBody(*resetSensor_, sensorDef);
}

void Plunger::installTouch() {
  pull_->setTouchListener([this](TouchEvent& event) { return onPullTouch(event); });
}

void Plunger::removeTouch() { pull_->setTouchListener({}); }

void Plunger::installResetSensor(PlungerResetTrigger trigger) {
  if (auto* body = resetBody_.get()) {
    body->setCollisionListener([this, trigger](const physics::Contact& contact) {
      if (contact.phase != physics::ContactPhase::began) return;
      if (trigger == PlungerResetTrigger::plungerOnly && contact.other != body_.get()) return;
      scope_.frameTimer(kResetDelaySeconds, [this] { restorePull(); });
    });
  }
}

void Plunger::removeResetSensor() {
  if (auto* body = resetBody_.get()) body->setCollisionListener({});
}

bool Plunger::onPullTouch(TouchEvent& event) {
  if (hooks_.onAnyTouch) hooks_.onAnyTouch();
  switch (event.phase) {
    case TouchPhase::began:
      if (event.stage) event.stage->setFocus(event.id, pull_);
      isFocus_ = true;
      grabOffset_ = event.y - pull_->y();
      if (auto* body = body_.get()) {
        // A plunger still rising after a launch is caught where it is.
        body->setType(BodyType::kinematicBody);
        body->setLinearVelocity(0, 0);
        body->setAngularVelocity(0);
      }
      break;
    case TouchPhase::moved:
      if (!isFocus_) break;
      pull_->setY(clampDrag(event.y - grabOffset_));
      followWithSpring(pull_->y());
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      if (!isFocus_) break;
      if (event.stage) event.stage->setFocus(event.id, nullptr);
      isFocus_ = false;
      launch();
      break;
  }
  return true;
}

void Plunger::launch() {
  pull_->setY(clampRelease(pull_->y()));
  lastStatedForce_ = tuning::statedLaunchForce(pull_->y());
  lastAppliedForce_ = tuning::launchForce(pull_->y());
  if (auto* body = body_.get()) {
    body->setType(BodyType::dynamicBody);
    body->applyForce(0, -lastAppliedForce_, pull_->x(), pull_->y());
  }
  restSpring();
  if (hooks_.onLaunch) hooks_.onLaunch();
}

void Plunger::restorePull() {
  if (auto* body = body_.get()) body->setType(BodyType::staticBody);
  pull_->setRotation(0);
  pull_->setPosition(kPlungerX, kPlungerRestY);
}

void Plunger::followWithSpring(float plungerY) {
  // The spring keeps its bottom at 853 and its top 72 points above the plunger's centre.
  const float squeeze = plungerY - kSpringSqueezeFromY;
  spring_->setSize(kSpringWidth, kSpringRestHeight - squeeze + kSpringSlack);
  spring_->setPosition(kPlungerX, kSpringBottomY + squeeze / 2 - kSpringCentreLift);
}

void Plunger::restSpring() {
  spring_->setSize(kSpringWidth, kSpringRestHeight);
  spring_->setPosition(kPlungerX, kSpringBottomY);
}

}  // namespace tiltwick::table
