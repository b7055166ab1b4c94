#pragma once
// Box2D's contact callbacks, recorded for dispatch after the step. Bodies are named by stable ids, since
// a body may be removed before its contacts are dispatched.
//
// Box2D ends every contact of a body whose type changes and makes them again a step or two later; left
// alone, that would tell the game "ended" and then "began" for a pair that never came apart. A contact
// ended outside a step is therefore held back: if the pair touches again within two steps nothing is
// reported, otherwise its "ended" is reported then. Contacts ended because a body is being destroyed are
// dropped: the other party is gone.
//
// Each record keeps both bodies' linear velocities as Box2D reported the phase: a contact begins in the
// step's collide phase, or at a time of impact, before the solver has answered it, so a bounce is not in
// them yet.
#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/physics/contact_types.h"

namespace tiltwick::engine::physics {

struct RecordedContact {
  ContactPhase phase;
  BodyId a;
  BodyId b;
  // Points per second, as the phase happened.
  Point velocityA;
  Point velocityB;
};

class ContactRecorder : public b2ContactListener {
 public:
  // Set while b2World::Step runs.
  void setInStep(bool inStep) { inStep_ = inStep; }
  // Set while bodies are destroyed on purpose, so that their contacts end without a word.
  void setDestroying(bool destroying) { destroying_ = destroying; }

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After every b2World::Step: held-back contacts that did not touch again in time are reported ended.
  void afterStep();
  // Forgets held-back contacts of a removed body.
  void forgetBody(BodyId id);
  void clear();

  std::vector<RecordedContact> take() { return std::exchange(recorded_, {}); }

 private:
  using PairKey = std::pair<const b2Fixture*, const b2Fixture*>;
  struct HeldBack {
    PairKey key;
    RecordedContact ended;
    int stepsLeft;
  };
  static PairKey keyOf(const b2Contact* contact);
  static RecordedContact describe(b2Contact* contact, ContactPhase phase);

  bool inStep_ = false;
  bool destroying_ = false;
  std::vector<RecordedContact> recorded_;
  std::vector<HeldBack> heldBack_;
};

}  // namespace tiltwick::engine::physics
