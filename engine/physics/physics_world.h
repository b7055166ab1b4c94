#pragma once
// The rigid-body world: bodies bound to display objects, pivot joints, and contacts heard per body.
//
// A frame (step) runs the fixed sub-steps of world_settings.h, puts every moved object where its body
// went, then dispatches the contacts collected during the sub-steps, in the order they happened: each to
// the listener of its first body, then of its second. Listeners run after the step with the world free,
// so whatever they change (type, sensor flag, velocities, poses, joints, removals) applies at once. A
// removed body's own memory is kept until the dispatch is over, so the Contact handed to a listener
// stays valid; contacts that name a removed body are skipped. Each contact carries both bodies'
// velocities from the moment it began or ended, since by the dispatch the solver has moved them on.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contact_types.h"
#include "engine/physics/pivot_joint.h"

class b2World;

namespace tiltwick::engine::physics {

class ContactRecorder;
struct RecordedContact;

// A contact as it was collected in the last step, for tests and the automation harness.
struct ContactLogEntry {
  ContactPhase phase;
  std::string nameA;
  std::string nameB;
  Watch<Body> bodyA;
  Watch<Body> bodyB;
  // As the contact's listeners hear them (Contact::selfVelocity).
  Point velocityA;
  Point velocityB;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // Makes the world with the current gravity; does nothing while running.
  void start();
  // Destroys every body and joint and stops stepping; the display objects stay where they are.
  void stop();
  bool isRunning() const { return world_ != nullptr; }

  // Metres per second squared at the world's ratio, y down the screen; (0, 9.8) until set.
  void setGravity(float x, float y);
  Point gravity() const { return gravity_; }

  // The body is owned by the world; the reference stays valid until the body dies (hold a
  // Watch<Body> across frames). Throws std::logic_error when the world is not running or the object
  // already has a body, std::invalid_argument for a fixture that cannot be made.
  Body& addBody(DisplayObject& object, const BodyDef& def);
  // Also safe for a body that is already dead, and inside a contact listener.
  void removeBody(Body& body);
  // The body bound to the object in this world, or nullptr.
  Body* bodyOf(const DisplayObject& object);
  std::vector<Body*> bodies();
  std::size_t bodyCount() const { return bodies_.size(); }

  // Joins the bodies at a content point. Throws std::invalid_argument for a dead body or one body twice.
  PivotJoint& addPivotJoint(Body& first, Body& second, Point anchor);
  std::size_t jointCount() const { return joints_.size(); }

  // One frame of frameSeconds; does nothing when stopped, or when called from a contact listener.
  void step();

  const std::vector<ContactLogEntry>& lastContacts() const { return lastContacts_; }

  // The bare Box2D world, for benchmarks that measure the library without the engine around it.
  b2World* bareWorld() { return world_.get(); }

 private:
  friend class Body;
  struct PendingForce {
    BodyId body;
    float fx, fy;
    float localX, localY;  // metres in the body's own frame, so the point moves with the body
  };

  Body* findAlive(BodyId id);
  void queueForce(Body& body, float fx, float fy, Point at);
  void applyPendingForces();
  void moveObjectsToBodies();
  void dispatchContacts(const std::vector<RecordedContact>& contacts);
  void removeJointsOf(const Body& body);
  void freeDeadObjects();

  // The recorder outlives the b2World that calls it.
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<b2World> world_;
  Point gravity_;
  BodyId nextId_ = 1;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::unordered_map<BodyId, Body*> byId_;
  std::vector<std::unique_ptr<PivotJoint>> joints_;
  // Removed while a step was dispatching; freed when it ends.
  std::vector<std::unique_ptr<Body>> deadBodies_;
  std::vector<std::unique_ptr<PivotJoint>> deadJoints_;
  std::vector<PendingForce> pendingForces_;
  std::vector<ContactLogEntry> lastContacts_;
  bool stepping_ = false;
};

}  // namespace tiltwick::engine::physics

namespace tiltwick::engine {
// The engine core owns the world and names it without the module's prefix.
using physics::PhysicsWorld;
}  // namespace tiltwick::engine
