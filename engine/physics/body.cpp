#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"

namespace tiltwick::engine::physics {
namespace {

b2BodyType toBox2d(BodyType type) {
  switch (type) {
    case BodyType::staticBody: return b2_staticBody;
    case BodyType::dynamicBody: return b2_dynamicBody;
    case BodyType::kinematicBody: return b2_kinematicBody;
  }
  return b2_staticBody;
}

BodyType fromBox2d(b2BodyType type) {
  switch (type) {
    case b2_staticBody: return BodyType::staticBody;
    case b2_dynamicBody: return BodyType::dynamicBody;
    case b2_kinematicBody: return BodyType::kinematicBody;
  }
  return BodyType::staticBody;
}

// Where the object's reference point lies from its centre, in its parent's space.
Point referenceFromCentre(const DisplayObject& object, float rotationDegrees) {
  const Affine turn = Affine::rotate(rotationDegrees) * Affine::scale(object.xScale(), object.yScale());
  return turn.apply(object.referenceOffset());
}

}  // namespace

const char* bodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::staticBody: return "static";
    case BodyType::dynamicBody: return "dynamic";
    case BodyType::kinematicBody: return "kinematic";
  }
  return "static";
}

const char* contactPhaseName(ContactPhase phase) { return phase == ContactPhase::began ? "began" : "ended"; }

Body::Body(PhysicsWorld& world, DisplayObject& object, BodyId id, std::string name)
    : world_(&world), object_(&object), id_(id), name_(std::move(name)) {}

Body::~Body() { detach(); }

void Body::detach() {
  if (object_) {
    if (name_.empty()) name_ = object_->name;  // a dead body keeps answering to its name
    if (object_->attachment() == this) object_->attach(nullptr);
  }
  object_ = nullptr;
  body_ = nullptr;
}

std::string Body::name() const { return name_.empty() && object_ ? object_->name : name_; }

void Body::placeFromObject() {
  if (!body_ || !object_) return;
  const DisplayObject& o = *object_;
  const Point ref = referenceFromCentre(o, o.rotation());
  const float x = toMetres(o.x() - ref.x), y = toMetres(o.y() - ref.y), angle = toRadians(o.rotation());
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle)) return;  // keep the last good pose
  placedX_ = x;
  placedY_ = y;
  placedAngle_ = angle;
  body_->SetTransform({x, y}, angle);
  body_->SetAwake(true);  // a sleeping body put somewhere new must notice where it is
}

void Body::moveObjectToBody() {
  if (!body_ || !object_) return;
  const b2Vec2 p = body_->GetPosition();
  const float angle = body_->GetAngle();
  if (p.x == placedX_ && p.y == placedY_ && angle == placedAngle_) return;
  placedX_ = p.x;
  placedY_ = p.y;
  placedAngle_ = angle;
  const float rotation = toDegrees(angle);
  const Point ref = referenceFromCentre(*object_, rotation);
  object_->setPoseQuietly(toPoints(p.x) + ref.x, toPoints(p.y) + ref.y, rotation);
}

void Body::objectMoved() { placeFromObject(); }

void Body::objectDestroyed() {
  object_ = nullptr;  // it is being destroyed: touch it no more
  world_->removeBody(*this);
  // `this` may be gone now.
}

BodyType Body::type() const { return body_ ? fromBox2d(body_->GetType()) : BodyType::staticBody; }

void Body::setType(BodyType type) {
  if (!body_ || body_->GetType() == toBox2d(type)) return;
  body_->SetType(toBox2d(type));
  // Box2D drops the body's contacts and would find them again only at the end of the next step, so for
  // one sub-step the body would pass into what it touches (a lever made dynamic under a body lying on it).
  // Re-adding its fixtures makes the next step look for contacts first.
  body_->SetEnabled(false);
  body_->SetEnabled(true);
}

bool Body::isSensor() const {
  if (!body_ || !body_->GetFixtureList()) return false;
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor()) return false;
  return true;
}

void Body::setSensor(bool sensor) {
  if (!body_) return;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
  // A resting body inside a sensor that turns solid must wake to be pushed out.
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

bool Body::isBullet() const { return body_ && body_->IsBullet(); }

void Body::setBullet(bool bullet) {
  if (body_) body_->SetBullet(bullet);
}

bool Body::isSleepingAllowed() const { return body_ && body_->IsSleepingAllowed(); }

void Body::setSleepingAllowed(bool allowed) {
  if (body_) body_->SetSleepingAllowed(allowed);
}

bool Body::isAwake() const { return body_ && body_->IsAwake(); }

Point Body::position() const { return body_ ? toPoints(body_->GetPosition()) : Point{}; }

float Body::angle() const { return body_ ? toDegrees(body_->GetAngle()) : 0.0f; }

Point Body::worldCenter() const { return body_ ? toPoints(body_->GetWorldCenter()) : Point{}; }

Point Body::linearVelocity() const { return body_ ? toPoints(body_->GetLinearVelocity()) : Point{}; }

void Body::setLinearVelocity(float vx, float vy) {
  if (body_ && std::isfinite(vx) && std::isfinite(vy)) body_->SetLinearVelocity(toMetres(Point{vx, vy}));
}

float Body::angularVelocity() const { return body_ ? toDegrees(body_->GetAngularVelocity()) : 0.0f; }

void Body::setAngularVelocity(float degreesPerSecond) {
  if (body_ && std::isfinite(degreesPerSecond)) body_->SetAngularVelocity(toRadians(degreesPerSecond));
}

float Body::linearDamping() const { return body_ ? body_->GetLinearDamping() : 0.0f; }

// Negative damping would speed bodies up without end: it counts as none.
void Body::setLinearDamping(float damping) {
  if (body_ && std::isfinite(damping)) body_->SetLinearDamping(std::max(0.0f, damping));
}

float Body::angularDamping() const { return body_ ? body_->GetAngularDamping() : 0.0f; }

void Body::setAngularDamping(float damping) {
  if (body_ && std::isfinite(damping)) body_->SetAngularDamping(std::max(0.0f, damping));
}

void Body::applyForce(float fx, float fy, float atX, float atY) {
  if (body_ && std::isfinite(fx) && std::isfinite(fy) && std::isfinite(atX) && std::isfinite(atY))
    world_->queueForce(*this, fx, fy, {atX, atY});
}

}  // namespace tiltwick::engine::physics
