#include "engine/physics/contact_recorder.h"

#include <algorithm>

#include "engine/physics/units.h"

namespace tiltwick::engine::physics {
namespace {

// A contact Box2D destroys is found again by the broad phase at the end of the next step and touches in
// the step after that.
constexpr int stepsToTouchAgain = 2;

}  // namespace

ContactRecorder::PairKey ContactRecorder::keyOf(const b2Contact* contact) {
  const b2Fixture* a = contact->GetFixtureA();
  const b2Fixture* b = contact->GetFixtureB();
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

RecordedContact ContactRecorder::describe(b2Contact* contact, ContactPhase phase) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  return {phase, a->GetUserData().pointer, b->GetUserData().pointer, toPoints(a->GetBody()->GetLinearVelocity()),
          toPoints(b->GetBody()->GetLinearVelocity())};
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  const PairKey key = keyOf(contact);
  const auto held = std::find_if(heldBack_.begin(), heldBack_.end(), [&](const HeldBack& h) { return h.key == key; });
  if (held != heldBack_.end()) {
    heldBack_.erase(held);  // it never came apart
    return;
  }
  recorded_.push_back(describe(contact, ContactPhase::began));
}

void ContactRecorder::EndContact(b2Contact* contact) {
  if (destroying_) return;
  if (inStep_) {
    recorded_.push_back(describe(contact, ContactPhase::ended));
    return;
  }
  // Box2D only ends contacts outside a step when a body's type changes: wake the bodies so that the
  // pair is looked at again, and wait to see whether it still touches.
  contact->GetFixtureA()->GetBody()->SetAwake(true);
  contact->GetFixtureB()->GetBody()->SetAwake(true);
  heldBack_.push_back({keyOf(contact), describe(contact, ContactPhase::ended), stepsToTouchAgain});
}

void ContactRecorder::afterStep() {
  for (HeldBack& h : heldBack_)
    if (--h.stepsLeft <= 0) recorded_.push_back(h.ended);
  std::erase_if(heldBack_, [](const HeldBack& h) { return h.stepsLeft <= 0; });
}

void ContactRecorder::forgetBody(BodyId id) {
  std::erase_if(heldBack_, [id](const HeldBack& h) { return h.ended.a == id || h.ended.b == id; });
  std::erase_if(recorded_, [id](const RecordedContact& r) { return r.a == id || r.b == id; });
}

void ContactRecorder::clear() {
  recorded_.clear();
  heldBack_.clear();
}

}  // namespace tiltwick::engine::physics
