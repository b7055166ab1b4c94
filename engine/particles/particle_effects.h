#pragma once
// The particle facility: named emitters and named particle types, each owned by the handle its
// creation returns, and one update a frame.
//
// An emitter is a ParticleEmitter in the display tree. It starts out in the facility's own
// default layer, which the engine draws above the scenes; a scene may move it into one of its
// groups, where its particles are drawn in that group's stacking. Emitters follow display
// objects through a Watch, so a followed object may go at any time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/content_area.h"
#include "engine/display/display_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_handles.h"
#include "engine/particles/particle_params.h"
#include "engine/particles/random_source.h"

namespace tiltwick::engine {

class ParticleEffects {
 public:
  // The default layer is appended to `host` (the engine passes the stage's root, after the
  // scenes' layer, so that the layer draws above the scenes).
  explicit ParticleEffects(Group& host);
  // A default layer of its own, drawn by whoever asks for it (tests, tools).
  ParticleEffects();
  ~ParticleEffects();
  ParticleEffects(const ParticleEffects&) = delete;
  ParticleEffects& operator=(const ParticleEffects&) = delete;

  // Where emitters in no group of a scene stand. Should its host have gone, a fresh layer of the
  // facility's own takes its place.
  Group& defaultLayer();
  // The area outside which particles of types that ask for it are removed (content points).
  void setScreenArea(const ScreenArea& area) { screen_ = area; }
  const ScreenArea& screenArea() const { return screen_; }
  void seed(std::uint32_t value) { random_.reseed(value); }

  // A new emitter in the default layer, owned by the handle. An empty handle when the name is
  // empty or taken.
  EmitterHandle createEmitter(const EmitterDef& def);
  // A new particle type, owned by the handle. An empty handle when the name is empty or taken.
  ParticleTypeHandle createParticleType(std::string_view name, const ParticleParams& params);

  // Look-ups by name, for logs, tests and tools; changes go through the handles.
  const ParticleEmitter* emitterObject(std::string_view name) const;
  // True from the start, its delay included, until the emission has run out (a looping emitter:
  // until stopped); false for an unknown name.
  bool isEmitterActive(std::string_view name) const;
  const ParticleParams* particleType(std::string_view name) const;

  // One frame: moves the emitters that follow objects, then advances every emitter.
  void update(double elapsedMs);

  // Every emitter, particle type and particle goes; the names are free again and every handle
  // holds nothing. Emitters that a scene put into its own groups stay there, empty and inert,
  // until that group goes.
  void releaseAll();

  std::size_t emitterCount() const;
  std::size_t particleTypeCount() const { return types_.size(); }
  std::size_t particleCount() const;
  std::size_t particleCount(std::string_view emitter) const;

 private:
  friend class EmitterHandle;
  friend class ParticleTypeHandle;

  struct EmitterEntry {
    std::uint64_t id;
    std::string name;
    Watch<ParticleEmitter> object;
    Watch<DisplayObject> target;
    bool following = false;
    FollowOptions follow;
  };
  struct TypeEntry {
    std::uint64_t id;
    std::shared_ptr<ParticleParams> params;  // shared with the emitters it is attached to
  };
  EmitterEntry* find(std::string_view name);
  const EmitterEntry* find(std::string_view name) const;
  void dropGoneEmitters();
  static void follow(const EmitterEntry& entry, ParticleEmitter& emitter, const DisplayObject& target);

  // What the handles ask, by the ids the facility gave them.
  EmitterEntry* findEmitter(std::uint64_t id);
  const EmitterEntry* findEmitter(std::uint64_t id) const;
  TypeEntry* findType(std::uint64_t id);
  const TypeEntry* findType(std::uint64_t id) const;
  void releaseEmitter(std::uint64_t id);
  void releaseType(std::uint64_t id);

  std::unique_ptr<Group> ownLayer_;  // only when there is no host
  Watch<Group> defaultLayer_;
  std::vector<EmitterEntry> emitters_;  // in creation order, which is the update order
  std::map<std::string, TypeEntry, std::less<>> types_;
  std::uint64_t nextId_ = 1;  // ids only grow, so a stale handle never reaches a later entry
  RandomSource random_;
  ScreenArea screen_{contentArea.x, contentArea.y, contentArea.width, contentArea.height};
  // Handles still out hold nothing once this goes.
  std::shared_ptr<ParticleEffects* const> self_ = std::make_shared<ParticleEffects* const>(this);
};

}  // namespace tiltwick::engine
