/*
 * open() and close() set one flag, and apply() carries it to both the body and the look of the
 * bar. The constructor builds the bar with a static body and leaves it open, so the ball can pass
 * from the start.
 */
#include "table/lane_gate.h"

#include "table/table_tuning.h"

namespace tiltwick::table {

using namespace engine;

namespace {
constexpr float kOpenAlpha = 0.5f;
constexpr float kClosedAlpha = 1.0f;
}  // namespace

LaneGate::LaneGate(Group& levelGroup, PhysicsWorld& world) {
  flap_ = levelGroup.add<Rect>(76.0f, 10.0f);
  flap_->name = "flap";
  flap_->fill = {150, 150, 150, 255};
  flap_->setPosition(555, 328);
  physics::BodyDef def;
  def.type = physics::BodyType::staticBody;
  def.material.density = tuning::kGateDensity;
  def.material.friction = tuning::kGateFriction;
  def.material.bounce = tuning::kGateBounce;
  body_ = &world.addBody(*flap_, def);
  open();
  // Turned after the body is made; the body turns with the bar.
  flap_->setRotation(-45);
}

void LaneGate::open() {
  open_ = true;
  apply();
}

void LaneGate::close() {
  open_ = false;
  apply();
}

void LaneGate::apply() {
  // The body is watched, not owned, and may be gone; the bar's look still follows the flag.
  if (auto* body = body_.get(); body && body->isAlive()) body->setSensor(open_);
  flap_->setAlpha(open_ ? kOpenAlpha : kClosedAlpha);
}

}  // namespace tiltwick::table
