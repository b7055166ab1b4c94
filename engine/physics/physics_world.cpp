/*
 * Display objects are driven by a Box2D world that exists between start() and stop(). Each frame
 * applies the queued forces in every sub-step, moves the objects to their bodies and then tells
 * the listeners about the recorded contacts. Contacts and forces name bodies by id and look them
 * up when needed, so a removed body is simply not found. Listeners may remove bodies or stop the
 * world: what dies during a step is parked in the dead lists and freed when the step ends.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/display/shapes.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/fixture_shapes.h"
#include "engine/physics/units.h"

namespace tiltwick::engine::physics {
namespace {

std::optional<float> circleRadiusOf(const DisplayObject& object) {
  if (const auto* circle = dynamic_cast<const Circle*>(&object)) return circle->radius();
  return std::nullopt;
}

bool finitePose(const DisplayObject& o) {
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.rotation());
}

// Marks a step as running and, however the step ends (a listener may throw), frees what died in it.
class SteppingScope {
 public:
  SteppingScope(bool& stepping, std::function<void()> onEnd) : stepping_(stepping), onEnd_(std::move(onEnd)) {
    stepping_ = true;
  }
  // The flag falls first, so anything removed while the dead are being freed is not added to the
  // lists being cleared.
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

PhysicsWorld::PhysicsWorld()
    : recorder_(std::make_unique<ContactRecorder>()), gravity_{defaultGravityX, defaultGravityY} {}

// The dead lists are cleared after stop(), which may itself fill them when a step is running.
PhysicsWorld::~PhysicsWorld() {
  stop();
  deadBodies_.clear();
  deadJoints_.clear();
}

// A second start is ignored. Box2D keeps a bare pointer to the recorder, which therefore has to
// outlive the b2World.
void PhysicsWorld::start() {
  if (world_) return;
  world_ = std::make_unique<b2World>(b2Vec2{gravity_.x, gravity_.y});
  world_->SetContactListener(recorder_.get());
}

void PhysicsWorld::stop() {
  if (!world_) return;
  // Joints and bodies let go of their Box2D pointers before world_.reset() frees what those point
  // to. Detaching also frees the display objects to take a new body later.
  for (auto& joint : joints_) joint->joint_ = nullptr;
  for (auto& body : bodies_) body->detach();
  recorder_->setDestroying(true);
  world_.reset();
  recorder_->setDestroying(false);
  recorder_->clear();
  // With no ids left, contacts still waiting in a running dispatch find no body and are not
  // delivered.
  byId_.clear();
  pendingForces_.clear();
  if (stepping_) {
    // A listener stopped the world: the Contact it holds must stay readable until the dispatch ends.
    for (auto& body : bodies_) deadBodies_.push_back(std::move(body));
    for (auto& joint : joints_) deadJoints_.push_back(std::move(joint));
  }
  bodies_.clear();
  joints_.clear();
}

// The value is kept while the world is stopped, and start() then uses it.
void PhysicsWorld::setGravity(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) throw std::invalid_argument("gravity must be two numbers");
  gravity_ = {x, y};
  if (world_) world_->SetGravity({x, y});
}

Body& PhysicsWorld::addBody(DisplayObject& object, const BodyDef& def) {
  const std::string label = "body '" + (def.name.empty() ? object.name : def.name) + "'";
  if (!world_) throw std::logic_error(label + ": the physics world is not running; start it first");
  if (object.attachment()) throw std::logic_error(label + ": the object already has a body");
  // placeFromObject() would skip such a pose without a word and leave the body at the world's
  // origin.
  if (!finitePose(object)) throw std::invalid_argument(label + ": the object's position or rotation is not a number");

  // Planning can throw, so it comes before anything is created: a bad record leaves the world and
  // the object untouched.
  const std::vector<FixturePlan> plans =
      def.fixtures.empty()
          ? std::vector<FixturePlan>{planCoveringFixture(def.material, object.contentSize(), circleRadiusOf(object), label)}
          : planFixtures(def.fixtures, label);

  const BodyId id = nextId_++;
  std::unique_ptr<Body> body(new Body(*this, object, id, def.name));
  b2BodyDef bodyDef;
  bodyDef.bullet = def.bullet;
  bodyDef.allowSleep = def.allowSleep;
  body->body_ = world_->CreateBody(&bodyDef);
  for (const FixturePlan& plan : plans) {
    b2FixtureDef fixtureDef;
    // Box2D clones the shape, so it may point into a plan that dies with this call.
    fixtureDef.shape = &plan.box2dShape();
    fixtureDef.density = plan.density;
    fixtureDef.friction = plan.friction;
    fixtureDef.restitution = plan.bounce;
    fixtureDef.filter.categoryBits = plan.filter.categoryBits;
    fixtureDef.filter.maskBits = plan.filter.maskBits;
    fixtureDef.filter.groupIndex = plan.filter.groupIndex;
    fixtureDef.isSensor = plan.isSensor || def.sensor;
    fixtureDef.userData.pointer = id;
    body->body_->CreateFixture(&fixtureDef);
  }
  // b2BodyDef starts the body as static. Changing the type after the fixtures are on lets Box2D
  // work out the mass from all of them.
  body->setType(def.type);
  // Box2D looks for contacts during a step, so the moment spent at the origin before this touches
  // nothing.
  body->placeFromObject();
  object.attach(body.get());

  // Taken before the move empties `body`. The Body sits on the heap, so the reference holds when
  // bodies_ grows.
  Body& made = *body;
  byId_[id] = &made;
  bodies_.push_back(std::move(body));
  return made;
}

// Ignores a body of another world or one already dead, so removing twice does no harm. Outside a
// step the Body is freed before this returns, and the caller's reference dies with it.
void PhysicsWorld::removeBody(Body& body) {
  if (body.world_ != this || !body.isAlive()) return;
  // Joints go first: DestroyBody would destroy them too and leave each PivotJoint with a dangling
  // pointer.
  removeJointsOf(body);
  recorder_->forgetBody(body.id_);
  // DestroyBody ends the body's contacts through the recorder. Unless told to ignore them, it
  // would hold back an "ended" for fixtures that are about to be freed.
  recorder_->setDestroying(true);
  world_->DestroyBody(body.body_);
  recorder_->setDestroying(false);
  byId_.erase(body.id_);
  std::erase_if(pendingForces_, [&](const PendingForce& f) { return f.body == body.id_; });

  const auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == &body; });
  std::unique_ptr<Body> owned = std::move(*it);
  bodies_.erase(it);
  owned->detach();
  // A listener may still hold this body in its Contact, so during a step it stays readable until
  // the step ends.
  if (stepping_) deadBodies_.push_back(std::move(owned));
}

void PhysicsWorld::removeJointsOf(const Body& body) {
  for (auto it = joints_.begin(); it != joints_.end();) {
    PivotJoint& joint = **it;
    if (joint.first_ != &body && joint.second_ != &body) {
      ++it;
      continue;
    }
    world_->DestroyJoint(joint.joint_);
    // Cleared because the PivotJoint may live on in deadJoints_ after its Box2D joint is gone.
    joint.joint_ = nullptr;
    if (stepping_) deadJoints_.push_back(std::move(*it));
    it = joints_.erase(it);
  }
}

// Null for an object without a body, with another kind of attachment, or with a body of another
// world.
Body* PhysicsWorld::bodyOf(const DisplayObject& object) {
  auto* body = dynamic_cast<Body*>(object.attachment());
  return body && body->world_ == this && body->isAlive() ? body : nullptr;
}

// A snapshot of non-owning pointers: bodies may be removed while walking it, but outside a step a
// removed one is freed and its pointer must not be used.
std::vector<Body*> PhysicsWorld::bodies() {
  std::vector<Body*> all;
  for (const auto& body : bodies_) all.push_back(body.get());
  return all;
}

// A removed body leaves byId_ at once, even while deadBodies_ still keeps it, so it is not found
// here.
Body* PhysicsWorld::findAlive(BodyId id) {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

PivotJoint& PhysicsWorld::addPivotJoint(Body& first, Body& second, Point anchor) {
  if (!world_) throw std::logic_error("pivot joint: the physics world is not running; start it first");
  if (first.world_ != this || second.world_ != this || !first.isAlive() || !second.isAlive())
    throw std::invalid_argument("pivot joint needs two living bodies of this world");
  if (&first == &second) throw std::invalid_argument("pivot joint needs two different bodies");
  if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y))
    throw std::invalid_argument("pivot joint anchor is not a number");
  b2RevoluteJointDef def;
  // Box2D fixes the anchor and the rest angle from the poses the bodies have now, so both must be
  // in place before they are joined.
  def.Initialize(first.body_, second.body_, toMetres(anchor));
  def.collideConnected = false;
  auto* made = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
  joints_.push_back(std::unique_ptr<PivotJoint>(new PivotJoint(made, first, second)));
  return *joints_.back();
}

// The point is stored in the body's own space, so it travels with the body through the sub-steps,
// while the force keeps its world direction. The body must be alive, which Body::applyForce
// checks.
void PhysicsWorld::queueForce(Body& body, float fx, float fy, Point at) {
  const b2Vec2 local = body.body_->GetLocalPoint(toMetres(at));
  pendingForces_.push_back({body.id_, fx, fy, local.x, local.y});
}

void PhysicsWorld::freeDeadObjects() {
  deadBodies_.clear();
  deadJoints_.clear();
}

// The frame: sub-steps, objects following their bodies, then the contacts of the frame dispatched.
void PhysicsWorld::step() {
  // A listener that calls step() gets no nested frame.
  if (!world_ || stepping_) return;
  SteppingScope scope(stepping_, [this] { freeDeadObjects(); });

  const float dt = frameSeconds / static_cast<float>(subStepsPerFrame);
  for (int i = 0; i < subStepsPerFrame; ++i) {
    applyPendingForces();
    recorder_->setInStep(true);
    world_->Step(dt, velocityIterations, positionIterations);
    recorder_->setInStep(false);
    // Counts down once per sub-step, so an "ended" is held back for sub-steps, not whole frames.
    recorder_->afterStep();
    for (const auto& joint : joints_) joint->afterStep();
  }
  // Cleared before the dispatch, so a force applied by a listener is kept for the next frame.
  pendingForces_.clear();
  // Done before the dispatch, so listeners see the objects where the frame left them.
  moveObjectsToBodies();

  const std::vector<RecordedContact> contacts = recorder_->take();
  lastContacts_.clear();
  // Filled before any listener runs, so it also lists contacts that the dispatch later skips
  // because a body was removed.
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
    // The world point is worked out afresh, since the body has moved since the last sub-step;
    // `true` wakes a sleeping body.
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
    // Looked up for each delivery, since an earlier listener may have removed either body or
    // stopped the world.
    Body* self = findAlive(selfId);
    Body* other = findAlive(otherId);
    if (!self || !other || !self->collisionListener()) return;
    const CollisionListener listener = self->collisionListener();  // the call may replace or remove it
    const Contact contact{phase, self, other, other->name(), Watch<DisplayObject>(other->object()), selfVelocity,
                          otherVelocity};
    // If this throws, the frame's remaining contacts are lost: the list is local to step().
    listener(contact);
  };
  for (const RecordedContact& c : contacts) {
    // Each side hears the contact as `self`, so the second call swaps ids and velocities. If the
    // first listener removes either body, the second call delivers nothing.
    deliver(c.a, c.b, c.phase, c.velocityA, c.velocityB);
    deliver(c.b, c.a, c.phase, c.velocityB, c.velocityA);
  }
}

}  // namespace tiltwick::engine::physics
