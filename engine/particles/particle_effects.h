#pragma once
// The particle facility: named emitters and named particle types, one update a frame.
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

#include "engine/display/display_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_params.h"
#include "engine/particles/random_source.h"
#include "engine/render/letterbox.h"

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

  // A new emitter at (x, y) in content points, in the default layer. Null when the name is empty
  // or taken.
  ParticleEmitter* createEmitter(std::string_view name, float x, float y, float rotation,
                                 bool markerVisible, bool looping);
  // False when the name is empty or taken.
  bool createParticleType(std::string_view name, const ParticleParams& params);
  // Adds an emission of the type to the emitter. False for an unknown name, or a negative or
  // non-number rate, duration or delay.
  bool attachParticleType(std::string_view emitter, std::string_view type, double ratePerSecond,
                          double durationMs, double delayMs);

  // The emitter's display object, to move it or to put it into a group; null when unknown.
  ParticleEmitter* emitterObject(std::string_view name) const;
  // Takes the emitter out of the group it stands in and appends it to `group` (on top); null
  // when the name is unknown or the emitter stands in no group.
  ParticleEmitter* moveEmitterInto(std::string_view name, Group& group);

  // From the next update on, the emitter stands at the object's position plus (xOffset, yOffset)
  // (turned with the object when the rotation follows) and, with alignRotation, takes the
  // object's rotation plus rotationOffset. Following ends when the object goes; null stops it.
  bool followObject(std::string_view emitter, DisplayObject* target, bool alignRotation,
                    float rotationOffset, float xOffset, float yOffset);

  // Begins the emission again from its start (after the delay), also when it is under way.
  bool startEmitter(std::string_view name);
  // Emits nothing more; particles in flight live out their lives.
  bool stopEmitter(std::string_view name);
  // True from the start, its delay included, until the emission has run out (a looping emitter:
  // until stopped); false for an unknown name.
  bool isEmitterActive(std::string_view name) const;

  // Changes the start colour of a type; particles born from then on take it.
  bool setStartColor(std::string_view type, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // Changes any parameters of a type; births use them from then on, and live particles follow the
  // changed speeds of change.
  bool editParticleType(std::string_view type, const std::function<void(ParticleParams&)>& edit);
  const ParticleParams* particleType(std::string_view name) const;

  // One frame: moves the emitters that follow objects, then advances every emitter.
  void update(double elapsedMs);

  // Every emitter, particle type and particle goes; the names are free again. Emitters that a
  // scene put into its own groups stay there, empty and inert, until that group goes.
  void releaseAll();

  std::size_t emitterCount() const;
  std::size_t particleTypeCount() const { return types_.size(); }
  std::size_t particleCount() const;
  std::size_t particleCount(std::string_view emitter) const;

 private:
  struct EmitterEntry {
    std::string name;
    Watch<ParticleEmitter> object;
    Watch<DisplayObject> target;
    bool following = false;
    bool alignRotation = false;
    float rotationOffset = 0, xOffset = 0, yOffset = 0;
  };
  EmitterEntry* find(std::string_view name);
  const EmitterEntry* find(std::string_view name) const;
  void dropGoneEmitters();
  static void follow(const EmitterEntry& entry, ParticleEmitter& emitter, const DisplayObject& target);

  std::unique_ptr<Group> ownLayer_;  // only when there is no host
  Watch<Group> defaultLayer_;
  std::vector<EmitterEntry> emitters_;  // in creation order, which is the update order
  std::map<std::string, std::unique_ptr<ParticleParams>, std::less<>> types_;
  RandomSource random_;
  ScreenArea screen_{contentArea.x, contentArea.y, contentArea.width, contentArea.height};
};

}  // namespace tiltwick::engine
