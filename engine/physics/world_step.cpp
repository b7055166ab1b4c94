// The frame: sub-steps, objects following their bodies, then the contacts of the frame dispatched.
#include <box2d/box2d.h>

#include "engine/physics/contact_recorder.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace tiltwick::engine::physics {
namespace {

// Marks a step as running and, however the step ends (a listener may throw), frees what died in it.
class SteppingScope {
 public:
  SteppingScope(bool& stepping, std::function<void()> onEnd) : stepping_(stepping), onEnd_(std::move(onEnd)) {
    stepping_ = true;
  }
  ~SteppingScope() {
    stepping_ = false;
    onEnd_();
  }
  SteppingScope(const SteppingScope&) = delete;
  SteppingScope& operator=(const SteppingScope&) = delete;

 private:
  bool& stepping_;
  std::function<void()> onEnd_;
};

}  // namespace

void PhysicsWorld::step() {
  if (!world_ || stepping_) return;
  SteppingScope scope(stepping_, [this] { freeDeadObjects(); });

  const float dt = frameSeconds / static_cast<float>(subStepsPerFrame);
  for (int i = 0; i < subStepsPerFrame; ++i) {
    applyPendingForces();
    recorder_->setInStep(true);
    world_->Step(dt, velocityIterations, positionIterations);
    recorder_->setInStep(false);
    recorder_->afterStep();
    for (const auto& joint : joints_) joint->afterStep();
  }
  pendingForces_.clear();
  moveObjectsToBodies();

  const std::vector<RecordedContact> contacts = recorder_->take();
  lastContacts_.clear();
  for (const RecordedContact& c : contacts) {
    Body* a = findAlive(c.a);
    Body* b = findAlive(c.b);
    lastContacts_.push_back({c.phase, a ? a->name() : "", b ? b->name() : "", a, b, c.velocityA, c.velocityB});
  }
  dispatchContacts(contacts);
}

// Box2D clears forces after every step, so a force asked for once is given again in each sub-step.
void PhysicsWorld::applyPendingForces() {
  for (const PendingForce& f : pendingForces_) {
    Body* body = findAlive(f.body);
    if (!body) continue;
    b2Body& b = *body->body_;
    b.ApplyForce({f.fx, f.fy}, b.GetWorldPoint({f.localX, f.localY}), true);
  }
}

void PhysicsWorld::moveObjectsToBodies() {
  for (const auto& body : bodies_)
    if (body->type() != BodyType::staticBody) body->moveObjectToBody();
}

void PhysicsWorld::dispatchContacts(const std::vector<RecordedContact>& contacts) {
  const auto deliver = [this](BodyId selfId, BodyId otherId, ContactPhase phase, Point selfVelocity,
                               Point otherVelocity) {
    Body* self = findAlive(selfId);
    Body* other = findAlive(otherId);
    if (!self || !other || !self->collisionListener()) return;
    const CollisionListener listener = self->collisionListener();  // the call may replace or remove it
    const Contact contact{phase, self, other, other->name(), Watch<DisplayObject>(other->object()), selfVelocity,
                          otherVelocity};
    listener(contact);
  };
  for (const RecordedContact& c : contacts) {
    deliver(c.a, c.b, c.phase, c.velocityA, c.velocityB);
    deliver(c.b, c.a, c.phase, c.velocityB, c.velocityA);
  }
}

}  // namespace tiltwick::engine::physics
