/*
 * Keeps a registry of named emitters and particle types, and hands out handles that refer to them
 * by id. The emitters themselves live in the display tree and are only watched from here, so an
 * emitter can vanish with its group and its entry is then skipped or purged. Each update first
 * purges such entries, then moves the emitters that follow an object, then advances their
 * particles.
 */
#include "engine/particles/particle_effects.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {
namespace {

// atan2 answers in radians, while rotations here are set in degrees.
constexpr float radiansToDegrees = 180.0f / static_cast<float>(M_PI);

// The rotation, in degrees, that a transform applies to its x axis.
float turnOf(const Affine& m) { return std::atan2(m.b, m.a) * radiansToDegrees; }

}  // namespace

// The host owns the layer and this object only watches it, so the layer may go away with the host.
ParticleEffects::ParticleEffects(Group& host) {
  auto layer = std::make_unique<Group>();
  layer->name = "particle layer";
  defaultLayer_ = Watch<Group>(host.insert(std::move(layer)));
}

ParticleEffects::ParticleEffects() { defaultLayer(); }

// The order matters: self_ goes first, so a handle can't reach back in while the emitters and
// types are being torn down.
ParticleEffects::~ParticleEffects() {
  self_.reset();  // handles still out hold nothing from here on
  releaseAll();
}

// When the watched layer is gone, or there was none, a new one owned by this object takes its
// place. The reference is good only while that layer lives, so fetch it again for each use.
Group& ParticleEffects::defaultLayer() {
  if (Group* layer = defaultLayer_.get()) return *layer;
  ownLayer_ = std::make_unique<Group>();
  ownLayer_->name = "particle layer";
  defaultLayer_ = Watch<Group>(ownLayer_.get());
  return *ownLayer_;
}

// Entries whose object is gone are passed over, since they can linger until the next purge.
ParticleEffects::EmitterEntry* ParticleEffects::find(std::string_view name) {
  for (auto& e : emitters_)
    if (e.name == name && e.object) return &e;
  return nullptr;
}

const ParticleEffects::EmitterEntry* ParticleEffects::find(std::string_view name) const {
  for (const auto& e : emitters_)
    if (e.name == name && e.object) return &e;
  return nullptr;
}

void ParticleEffects::dropGoneEmitters() {
  std::erase_if(emitters_, [](const EmitterEntry& e) { return !e.object; });
}

// An empty or already used name yields an empty handle and creates nothing. The layer owns the
// emitter, and the entry holds just a watch on it.
EmitterHandle ParticleEffects::createEmitter(const EmitterDef& def) {
  dropGoneEmitters();  // an emitter whose group went frees its name
  if (def.name.empty() || find(def.name)) return {};
  auto* emitter = defaultLayer().add<ParticleEmitter>(def.looping, def.markerVisible);
  emitter->name = def.name;
  emitter->setPosition(def.position.x, def.position.y);
  emitter->setRotation(def.rotation);
  EmitterEntry entry{nextId_++, def.name, Watch<ParticleEmitter>(emitter), {}, false, {}};
  emitters_.push_back(std::move(entry));
  return EmitterHandle(self_, emitters_.back().id);
}

// The parameters are copied, so later changes to the caller's struct have no effect on the type.
// Ids come from the same counter as the emitters' ids, so the two kinds don't share a number.
ParticleTypeHandle ParticleEffects::createParticleType(std::string_view name, const ParticleParams& params) {
  if (name.empty() || types_.find(name) != types_.end()) return {};
  const std::uint64_t id = nextId_++;
  types_.emplace(std::string(name), TypeEntry{id, std::make_shared<ParticleParams>(params)});
  return ParticleTypeHandle(self_, id);
}

const ParticleEmitter* ParticleEffects::emitterObject(std::string_view name) const {
  const EmitterEntry* entry = find(name);
  return entry ? entry->object.get() : nullptr;
}

bool ParticleEffects::isEmitterActive(std::string_view name) const {
  const ParticleEmitter* emitter = emitterObject(name);
  return emitter && emitter->isActive();
}

const ParticleParams* ParticleEffects::particleType(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.params.get();
}

ParticleEffects::EmitterEntry* ParticleEffects::findEmitter(std::uint64_t id) {
  for (auto& e : emitters_)
    if (e.id == id && e.object) return &e;
  return nullptr;
}

const ParticleEffects::EmitterEntry* ParticleEffects::findEmitter(std::uint64_t id) const {
  return const_cast<ParticleEffects*>(this)->findEmitter(id);
}

// Types are keyed by name, so a lookup by id has to walk the whole map.
ParticleEffects::TypeEntry* ParticleEffects::findType(std::uint64_t id) {
  for (auto& [name, type] : types_)
    if (type.id == id) return &type;
  return nullptr;
}

const ParticleEffects::TypeEntry* ParticleEffects::findType(std::uint64_t id) const {
  return const_cast<ParticleEffects*>(this)->findType(id);
}

// The entry is erased even when its object has already gone. The emitter pointer must not be used
// after the parent has removed it.
void ParticleEffects::releaseEmitter(std::uint64_t id) {
  const auto it = std::find_if(emitters_.begin(), emitters_.end(), [id](const EmitterEntry& e) { return e.id == id; });
  if (it == emitters_.end()) return;
  if (ParticleEmitter* emitter = it->object.get()) {
    emitter->release();
    if (Group* parent = emitter->parent()) parent->remove(emitter);  // the object goes with it
  }
  emitters_.erase(it);
}

void ParticleEffects::releaseType(std::uint64_t id) {
  std::erase_if(types_, [id](const auto& named) { return named.second.id == id; });
}

// Works out the place in content points, then converts it to the emitter's parent space, because
// the two objects may sit under different groups. The offset isn't scaled with the target, and it
// turns only with alignRotation: (10, 0) on a target turned 90 degrees becomes (0, 10), below it
// on screen.
void ParticleEffects::follow(const EmitterEntry& entry, ParticleEmitter& emitter, const DisplayObject& target) {
  const Affine targetToContent = target.contentTransform();
  const float targetTurn = turnOf(targetToContent);
  Point offset = entry.follow.offset;
  if (entry.follow.alignRotation) offset = Affine::rotate(targetTurn).apply(offset);
  const Point anchor = targetToContent.apply(target.referenceOffset());
  const Point content{anchor.x + offset.x, anchor.y + offset.y};

  const Affine parentToContent = emitter.parent() ? emitter.parent()->contentTransform() : Affine{};
  // A parent scaled to nothing has an all-zero inverse, which puts the emitter at its parent's
  // origin.
  const Point local = parentToContent.inverse().apply(content);
  emitter.setPosition(local.x, local.y);
  // The parent's turn is taken off because it is added again on screen: target 90, offset 15 and
  // parent 30 give 75.
  if (entry.follow.alignRotation)
    emitter.setRotation(targetTurn + entry.follow.rotationOffset - turnOf(parentToContent));
}

// Purging first is what lets the loop use each emitter pointer without a null check.
void ParticleEffects::update(double elapsedMs) {
  dropGoneEmitters();
  for (auto& entry : emitters_) {
    ParticleEmitter* emitter = entry.object.get();
    if (entry.following) {
      if (const DisplayObject* target = entry.target.get()) {
        follow(entry, *emitter, *target);
      } else {
        entry.following = false;  // the object went: the emitter stays where it was last
      }
    }
    emitter->advance(elapsedMs, random_, screen_);
  }
}

// Emitters are released before the layer is cleared, because clearing destroys those inside it and
// their watches would then give null. Clearing also drops anything else placed in that layer.
void ParticleEffects::releaseAll() {
  for (auto& entry : emitters_)
    if (ParticleEmitter* emitter = entry.object.get()) emitter->release();
  emitters_.clear();
  if (Group* layer = defaultLayer_.get()) layer->clear();
  types_.clear();
}

// Counts live objects instead of taking the list's size, as gone emitters stay listed until the
// next update or createEmitter.
std::size_t ParticleEffects::emitterCount() const {
  return static_cast<std::size_t>(
      std::count_if(emitters_.begin(), emitters_.end(), [](const EmitterEntry& e) { return bool(e.object); }));
}

std::size_t ParticleEffects::particleCount() const {
  std::size_t n = 0;
  for (const auto& entry : emitters_)
    if (const ParticleEmitter* emitter = entry.object.get()) n += emitter->particleCount();
  return n;
}

std::size_t ParticleEffects::particleCount(std::string_view emitter) const {
  const ParticleEmitter* object = emitterObject(emitter);
  return object ? object->particleCount() : 0;
}

}  // namespace tiltwick::engine
