#pragma once
// The two flippers: each a dynamic body hung on a motor-driven pivot joint at its picture's
// centre, worked by its on-screen button, frozen by a stop sensor near its raised pose and
// carried back to rest: the return tweens move a detached stand-in pose, and each frame the body,
// kinematic meanwhile, is given the velocities that take it there, so it pushes the ball aside
// instead of being put over it.
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "engine/timing/tweens.h"
#include "engine/ui/image_button.h"
#include "table/shapedefs.h"

namespace tiltwick::table {

// What tells the left flipper from the right one.
struct FlipperSide {
  const char* bodyName;
  const char* image;
  const char* shape;
  float x;              // the pivot, at the picture's centre
  float restRotation;   // degrees; raised is the opposite
  float motorSpeed;     // degrees per second while driven
  const char* buttonName;
  const char* buttonImage;
  const char* buttonPressedImage;
  float buttonX;
};

extern const FlipperSide kLeftFlipperSide;
extern const FlipperSide kRightFlipperSide;

inline constexpr float kFlipperY = 903;
inline constexpr float kFlipperButtonY = 919;
inline constexpr double kReleaseReturnMs = 200;
inline constexpr double kBallReturnMs = 150;

class Flipper {
 public:
  // Makes the flipper, its anchor and the joint, with the limits set before the turn to rest.
  Flipper(engine::Group& levelGroup, engine::PhysicsWorld& world, engine::Tweens& tweens,
          const shapedefs::ShapeTable& shapes, const FlipperSide& side);

  // The button's press: driven up.
  void press();
  // The button's release, ended or cancelled: let go and carried back over 200 ms.
  void release();
  // A stop sensor met: frozen where it is while its button is held.
  void onStopSensor();
  // The ball's contact with this flipper while its button is not held.
  void onBallBegan();
  void onBallEnded();
  // Dynamic again unless its button is held, whatever froze it.
  void unfreezeUnlessHeld();
  // Cancels every return tween still running and empties the holder; a body being carried back
  // stops where it is and gets back the type it had.
  void cancelTransitions();
  // Once a frame, right after the physics step: sets the velocities that take a returning body to
  // where its return will stand after the next step.
  void driveReturn();

  bool isHeld() const { return held_; }
  const FlipperSide& side() const { return side_; }
  engine::Image& paddle() { return *paddle_; }
  const engine::Image& paddle() const { return *paddle_; }
  engine::Circle& anchor() { return *anchor_; }
  engine::physics::Body* body() const { return body_.get(); }
  engine::physics::PivotJoint* joint() const { return joint_.get(); }
  // The return tweens started since the holder was last emptied.
  const std::vector<engine::TaskRef>& returnTweens() const { return transitions_; }

 private:
  struct Return {
    engine::TaskHandle tween;  // dropping the return cancels its tween
    engine::Point stepXY;  // how far the return moves x, y and rotation in one frame
    float stepRotation;
  };

  void startReturn(double timeMs);
  void onReturnTweenDone();
  // Ends the carrying: velocities zeroed, the type from before restored; `atRest` also sets the
  // exact rest pose (a correction of float rounding only).
  void stopCarrying(bool atRest);
  engine::physics::Body* liveBody() const;
  void setBodyType(engine::physics::BodyType type);
  void setMotorSpeed(float speed);

  engine::Tweens& tweens_;
  const FlipperSide& side_;
  bool held_ = false;  // its button is down
  engine::Image* paddle_;
  engine::Circle* anchor_;
  engine::Watch<engine::physics::Body> body_;
  engine::Watch<engine::physics::PivotJoint> joint_;
  // Every return is kept, not only the latest, so that a press or a landing ball stops all of
  // them and no earlier one keeps pulling the flipper down.
  std::vector<Return> returns_;
  std::vector<engine::TaskRef> transitions_;
  // What the return tweens move: never drawn, never a body.
  engine::Group returnPose_;
  bool returning_ = false;
  engine::physics::BodyType typeAfterReturn_ = engine::physics::BodyType::dynamicBody;
};

// A 2 × 2 sensor near a flipper's raised pose, 70 points toward the middle and 50 up.
engine::Rect& makeFlipperStopSensor(engine::Group& levelGroup, engine::PhysicsWorld& world, const FlipperSide& side);

// The flipper's on-screen button; the handler hears every phase.
engine::ImageButton& makeFlipperButton(engine::Group& levelGroup, const FlipperSide& side);

}  // namespace tiltwick::table
