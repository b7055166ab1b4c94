#pragma once
// The lane gate `flap` across the top of the shooter lane: open it is a sensor the ball passes
// through (drawn half clear), closed it is a solid bar that keeps the ball out of the lane.
#include "engine/display/display_object.h"
#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"

namespace tiltwick::table {

class LaneGate {
 public:
  // Makes the bar in the group, with its body, and opens it.
  LaneGate(engine::Group& levelGroup, engine::PhysicsWorld& world);

  void open();
  void close();
  bool isOpen() const { return open_; }

  engine::Rect& flap() { return *flap_; }
  engine::physics::Body* body() const { return body_.get(); }

 private:
  void apply();

  engine::Rect* flap_;
  engine::Watch<engine::physics::Body> body_;
  bool open_ = true;
};

}  // namespace tiltwick::table
