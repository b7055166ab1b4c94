#include "engine/particles/particle_effects.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {
namespace {

constexpr float radiansToDegrees = 180.0f / static_cast<float>(M_PI);

// The rotation, in degrees, that a transform applies to its x axis.
float turnOf(const Affine& m) { return std::atan2(m.b, m.a) * radiansToDegrees; }

bool isTime(double ms) { return std::isfinite(ms) && ms >= 0; }

}  // namespace

ParticleEffects::ParticleEffects(Group& host) {
  auto layer = std::make_unique<Group>();
  layer->name = "particle layer";
  defaultLayer_ = Watch<Group>(host.insert(std::move(layer)));
}

ParticleEffects::ParticleEffects() { defaultLayer(); }

ParticleEffects::~ParticleEffects() { releaseAll(); }

Group& ParticleEffects::defaultLayer() {
  if (Group* layer = defaultLayer_.get()) return *layer;
  ownLayer_ = std::make_unique<Group>();
  ownLayer_->name = "particle layer";
  defaultLayer_ = Watch<Group>(ownLayer_.get());
  return *ownLayer_;
}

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

ParticleEmitter* ParticleEffects::createEmitter(std::string_view name, float x, float y, float rotation,
                                                bool markerVisible, bool looping) {
  dropGoneEmitters();  // an emitter whose group went frees its name
  if (name.empty() || find(name)) return nullptr;
  auto* emitter = defaultLayer().add<ParticleEmitter>(looping, markerVisible);
  emitter->name = std::string(name);
  emitter->setPosition(x, y);
  emitter->setRotation(rotation);
  EmitterEntry entry;
  entry.name = std::string(name);
  entry.object = Watch<ParticleEmitter>(emitter);
  emitters_.push_back(std::move(entry));
  return emitter;
}

bool ParticleEffects::createParticleType(std::string_view name, const ParticleParams& params) {
  if (name.empty() || types_.find(name) != types_.end()) return false;
  types_.emplace(std::string(name), std::make_unique<ParticleParams>(params));
  return true;
}

bool ParticleEffects::attachParticleType(std::string_view emitter, std::string_view type,
                                         double ratePerSecond, double durationMs, double delayMs) {
  EmitterEntry* entry = find(emitter);
  auto it = types_.find(type);
  if (!entry || it == types_.end()) return false;
  if (!isTime(ratePerSecond) || !isTime(durationMs) || !isTime(delayMs)) return false;
  entry->object->attach(*it->second, ratePerSecond, durationMs, delayMs);
  return true;
}

ParticleEmitter* ParticleEffects::emitterObject(std::string_view name) const {
  const EmitterEntry* entry = find(name);
  return entry ? entry->object.get() : nullptr;
}

ParticleEmitter* ParticleEffects::moveEmitterInto(std::string_view name, Group& group) {
  ParticleEmitter* emitter = emitterObject(name);
  if (!emitter || !emitter->parent()) return nullptr;
  if (emitter->parent() == &group) return emitter;
  std::unique_ptr<DisplayObject> owned = emitter->parent()->remove(emitter);
  group.insert(std::move(owned));
  return emitter;
}

bool ParticleEffects::followObject(std::string_view emitter, DisplayObject* target, bool alignRotation,
                                   float rotationOffset, float xOffset, float yOffset) {
  EmitterEntry* entry = find(emitter);
  if (!entry) return false;
  entry->target = Watch<DisplayObject>(target);
  entry->following = target != nullptr;
  entry->alignRotation = alignRotation;
  entry->rotationOffset = rotationOffset;
  entry->xOffset = xOffset;
  entry->yOffset = yOffset;
  return true;
}

bool ParticleEffects::startEmitter(std::string_view name) {
  ParticleEmitter* emitter = emitterObject(name);
  if (!emitter) return false;
  emitter->start();
  return true;
}

bool ParticleEffects::stopEmitter(std::string_view name) {
  ParticleEmitter* emitter = emitterObject(name);
  if (!emitter) return false;
  emitter->stop();
  return true;
}

bool ParticleEffects::isEmitterActive(std::string_view name) const {
  const ParticleEmitter* emitter = emitterObject(name);
  return emitter && emitter->isActive();
}

bool ParticleEffects::setStartColor(std::string_view type, std::uint8_t red, std::uint8_t green,
                                    std::uint8_t blue) {
  auto it = types_.find(type);
  if (it == types_.end()) return false;
  Color& c = it->second->startColor;
  c.r = red;
  c.g = green;
  c.b = blue;
  return true;
}

bool ParticleEffects::editParticleType(std::string_view type,
                                       const std::function<void(ParticleParams&)>& edit) {
  auto it = types_.find(type);
  if (it == types_.end() || !edit) return false;
  edit(*it->second);
  return true;
}

const ParticleParams* ParticleEffects::particleType(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

void ParticleEffects::follow(const EmitterEntry& entry, ParticleEmitter& emitter, const DisplayObject& target) {
  const Affine targetToContent = target.contentTransform();
  const float targetTurn = turnOf(targetToContent);
  Point offset{entry.xOffset, entry.yOffset};
  if (entry.alignRotation) offset = Affine::rotate(targetTurn).apply(offset);
  const Point anchor = targetToContent.apply(target.referenceOffset());
  const Point content{anchor.x + offset.x, anchor.y + offset.y};

  const Affine parentToContent = emitter.parent() ? emitter.parent()->contentTransform() : Affine{};
  const Point local = parentToContent.inverse().apply(content);
  emitter.setPosition(local.x, local.y);
  if (entry.alignRotation) emitter.setRotation(targetTurn + entry.rotationOffset - turnOf(parentToContent));
}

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

void ParticleEffects::releaseAll() {
  for (auto& entry : emitters_)
    if (ParticleEmitter* emitter = entry.object.get()) emitter->release();
  emitters_.clear();
  if (Group* layer = defaultLayer_.get()) layer->clear();
  types_.clear();
}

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
