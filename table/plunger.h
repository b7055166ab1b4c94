#pragma once
// The plunger `pull` at the foot of the shooter lane: dragged down between 765 and 855 and let
// go to launch, with the spring picture squeezed under it and the reset sensor `resetPull`
// that puts it back at rest on the frame after a launch carries it up.
#include <functional>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/physics/physics_world.h"
#include "engine/timing/scope.h"
#include "table/shapedefs.h"

namespace tiltwick::table {

inline constexpr float kPlungerX = 561;
inline constexpr float kPlungerRestY = 765;
inline constexpr float kPlungerLowestY = 855;
inline constexpr float kSpringBottomY = 853;

// What sets the reset sensor off: the plunger rising into it, or any body at all.
enum class PlungerResetTrigger { plungerOnly, anyBody };

class Plunger {
 public:
  struct Hooks {
    // Run first for every touch event that reaches the plunger.
    std::function<void()> onAnyTouch;
    std::function<void()> onLaunch;  // the sound
  };

  // Makes the plunger, the spring picture and the reset sensor, in that order. The put-backs
  // are scheduled through the scene's scope, which must outlive the plunger's use.
  Plunger(engine::Group& levelGroup, engine::PhysicsWorld& world, engine::Scope& scope,
          const shapedefs::ShapeTable& shapes, Hooks hooks);
  Plunger(const Plunger&) = delete;
  Plunger& operator=(const Plunger&) = delete;

  bool onPullTouch(engine::TouchEvent& event);
  void installTouch();
  void removeTouch();
  // Each began contact of the trigger's bodies with the sensor puts the plunger back a frame later.
  void installResetSensor(PlungerResetTrigger trigger = PlungerResetTrigger::plungerOnly);
  void removeResetSensor();
  // Back at rest: static, upright, at (561, 765).
  void restorePull();

  engine::Image& pull() { return *pull_; }
  engine::Image& spring() { return *spring_; }
  engine::Rect& resetSensor() { return *resetSensor_; }
  engine::physics::Body* body() const { return body_.get(); }
  bool hasFocus() const { return isFocus_; }
  // The last launch's force as the table states it (3,900 to 15,600) and as it was applied.
  float lastStatedForce() const { return lastStatedForce_; }
  float lastAppliedForce() const { return lastAppliedForce_; }

 private:
  void followWithSpring(float plungerY);
  void restSpring();
  void launch();

  engine::Scope& scope_;
  Hooks hooks_;
  engine::Image* pull_;
  engine::Image* spring_;
  engine::Rect* resetSensor_;
  engine::Watch<engine::physics::Body> body_;
  engine::Watch<engine::physics::Body> resetBody_;
  bool isFocus_ = false;
  float grabOffset_ = 0;
  float lastStatedForce_ = 0;
  float lastAppliedForce_ = 0;
};

}  // namespace tiltwick::table
