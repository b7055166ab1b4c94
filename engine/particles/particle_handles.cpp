/*
 * Carries out calls on the handles by looking up the facility's entry afresh from the stored id
 * each time. A handle holds no pointer to its emitter or type, so when the facility, the entry or
 * the display object has gone, the lookup yields null and the call returns false, zero or null, or
 * does nothing. Parameters are edited in place in the set that attached emitters share.
 */
#include "engine/particles/particle_handles.h"

#include <cmath>

#include "engine/particles/particle_effects.h"

namespace tiltwick::engine {
namespace {

// NaN fails isfinite, and so does infinity, so an endless duration is refused. attach puts the
// rate through the same test.
bool isTime(double ms) { return std::isfinite(ms) && ms >= 0; }

}  // namespace

const ParticleParams* ParticleTypeHandle::params() const {
  const ParticleEffects* effects = facility();
  const auto* type = effects ? effects->findType(id()) : nullptr;
  return type ? type->params.get() : nullptr;
}

bool ParticleTypeHandle::setStartColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Alpha is left as it was. Live particles keep their colour because spawn copied it at birth.
  return edit([&](ParticleParams& p) {
    p.startColor.r = red;
    p.startColor.g = green;
    p.startColor.b = blue;
  });
}

bool ParticleTypeHandle::edit(const std::function<void(ParticleParams&)>& change) {
  ParticleEffects* effects = facility();
  auto* type = effects ? effects->findType(id()) : nullptr;
  // An empty function is refused here, since calling it would throw.
  if (!type || !change) return false;
  change(*type->params);
  return true;
}

void ParticleTypeHandle::releaseEntry(ParticleEffects& facility, std::uint64_t id) { facility.releaseType(id); }

ParticleEmitter* EmitterHandle::object() {
  ParticleEffects* effects = facility();
  auto* entry = effects ? effects->findEmitter(id()) : nullptr;
  return entry ? entry->object.get() : nullptr;
}

// The cast is sound because the non-const lookup changes nothing in the handle.
const ParticleEmitter* EmitterHandle::object() const { return const_cast<EmitterHandle*>(this)->object(); }

bool EmitterHandle::attach(const ParticleTypeHandle& type, const EmissionDef& emission) {
  ParticleEmitter* emitter = object();
  ParticleEffects* effects = facility();
  // A type of another facility is not ours to attach.
  auto* entry = effects && type.facility() == effects ? effects->findType(type.id()) : nullptr;
  if (!emitter || !entry) return false;
  // All checks come before the emitter is touched, so a refused attach leaves it as it was.
  if (!isTime(emission.ratePerSecond) || !isTime(emission.durationMs) || !isTime(emission.delayMs)) return false;
  emitter->attach(entry->params, emission);
  return true;
}

bool EmitterHandle::moveInto(Group& group) {
  ParticleEmitter* emitter = object();
  if (!emitter || !emitter->parent()) return false;
  // Already in that group: it keeps its place in the stacking.
  if (emitter->parent() == &group) return true;
  // Ownership passes through this pointer, so the emitter object itself survives the move with its
  // particles and schedule.
  std::unique_ptr<DisplayObject> owned = emitter->parent()->remove(emitter);
  group.insert(std::move(owned));
  return true;
}

bool EmitterHandle::follow(DisplayObject* target, const FollowOptions& options) {
  ParticleEffects* effects = facility();
  auto* entry = effects ? effects->findEmitter(id()) : nullptr;
  if (!entry) return false;
  entry->target = Watch<DisplayObject>(target);
  // A null target switches following off, yet the options are stored and the call still succeeds.
  entry->following = target != nullptr;
  entry->follow = options;
  return true;
}

void EmitterHandle::start() {
  if (ParticleEmitter* emitter = object()) emitter->start();
}

void EmitterHandle::stop() {
  if (ParticleEmitter* emitter = object()) emitter->stop();
}

bool EmitterHandle::isActive() const {
  const ParticleEmitter* emitter = object();
  return emitter && emitter->isActive();
}

std::size_t EmitterHandle::particleCount() const {
  const ParticleEmitter* emitter = object();
  return emitter ? emitter->particleCount() : 0;
}

void EmitterHandle::releaseEntry(ParticleEffects& facility, std::uint64_t id) { facility.releaseEmitter(id); }

}  // namespace tiltwick::engine
