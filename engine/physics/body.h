#pragma once
// A rigid body bound to a display object. The body's origin is the object's centre: the object's x and y
// when its reference point is its centre, otherwise the centre found through the reference offset. The
// object's parent group is taken to be untransformed (bodies' objects live in a group at the origin), so
// its x, y and rotation are content points and degrees. Fixtures are in the object's unscaled points and
// do not follow its xScale and yScale.
//
// Moving or turning the object moves or turns the body at once; after each step the object is put where
// its body went. A body dies with its object, or by PhysicsWorld::removeBody, or when the world stops.
#include <functional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/physics/contact_types.h"
#include "engine/physics/fixture.h"

class b2Body;

namespace tiltwick::engine::physics {

class Body;
class PhysicsWorld;

enum class BodyType { staticBody, dynamicBody, kinematicBody };

// "static", "dynamic", "kinematic"; and "began", "ended".
const char* bodyTypeName(BodyType type);
const char* contactPhaseName(ContactPhase phase);

struct BodyDef {
  BodyType type = BodyType::dynamicBody;
  // Empty: one fixture covering the object, a circle for a Circle and a rectangle of its size otherwise.
  Fixtures fixtures;
  // Material and filter of that covering fixture (its shape fields are not read).
  FixtureRecord material;
  // Makes every fixture a sensor: it reports contacts and deflects nothing.
  bool sensor = false;
  // Continuous collision also against other moving bodies.
  bool bullet = false;
  bool allowSleep = true;
  // Empty: the body goes by its object's `name`.
  std::string name;
};

// One contact as a body's listener hears it. self and other stay valid during the call, also when the
// listener removes either body; after a removal they only answer isAlive() == false.
struct Contact {
  ContactPhase phase;
  Body* self;
  Body* other;
  std::string otherName;
  Watch<DisplayObject> otherObject;
  // Each body's linear velocity (points per second) as the phase happened, inside the step: for a
  // began contact, the speed the bodies met at, before the solver bounced them apart. The bodies'
  // own linearVelocity() is read after the whole frame.
  Point selfVelocity{};
  Point otherVelocity{};
};

using CollisionListener = std::function<void(const Contact&)>;

class Body final : public ObjectAttachment {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body() override;

  bool isAlive() const { return body_ != nullptr; }
  // The name given at creation, else the object's `name`.
  std::string name() const;
  void setName(std::string name) { name_ = std::move(name); }
  DisplayObject* object() const { return object_; }

  // Type and sensor flag may change at any time, also inside a contact listener. A contact the body
  // keeps through a type change is not reported as ended and begun again.
  BodyType type() const;
  void setType(BodyType type);
  // True when every fixture is a sensor.
  bool isSensor() const;
  void setSensor(bool sensor);
  bool isBullet() const;
  void setBullet(bool bullet);
  bool isSleepingAllowed() const;
  void setSleepingAllowed(bool allowed);
  bool isAwake() const;

  // The body's origin in content points and its angle in degrees clockwise.
  Point position() const;
  float angle() const;
  // The centre of mass in content points, which velocities move and turn the body about; a body
  // without mass (static, kinematic) has its origin there.
  Point worldCenter() const;
  // Points per second; degrees per second, clockwise positive. Static bodies ignore velocities.
  Point linearVelocity() const;
  void setLinearVelocity(float vx, float vy);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float linearDamping() const;
  void setLinearDamping(float damping);
  float angularDamping() const;
  void setAngularDamping(float damping);

  // A force at a content point, applied once: it acts through the whole next frame (all its sub-steps),
  // so the body gets the impulse force × frameSeconds whatever the sub-step count. The value is taken
  // as newtons at the world's ratio. Only a body that is dynamic while the frame runs is pushed.
  void applyForce(float fx, float fy, float atX, float atY);

  // Hears this body's contacts after each step, "began" and "ended", with the other body.
  void setCollisionListener(CollisionListener listener) { listener_ = std::move(listener); }
  const CollisionListener& collisionListener() const { return listener_; }

  const LifeToken& lifeToken() const { return life_; }

  void objectMoved() override;
  void objectDestroyed() override;

 private:
  friend class PhysicsWorld;
  Body(PhysicsWorld& world, DisplayObject& object, BodyId id, std::string name);
  // Puts the b2Body where the object says; the pose it was given is remembered.
  void placeFromObject();
  // Puts the object where the b2Body went, if it moved since it was last placed.
  void moveObjectToBody();
  // Called by the world when the body dies: forgets the b2Body and lets go of the object.
  void detach();

  PhysicsWorld* world_;
  DisplayObject* object_;
  BodyId id_;
  std::string name_;
  b2Body* body_ = nullptr;
  CollisionListener listener_;
  // The Box2D pose last given to or taken from the object, so resting bodies leave their objects exact.
  float placedX_ = 0, placedY_ = 0, placedAngle_ = 0;
  LifeToken life_;
};

}  // namespace tiltwick::engine::physics
