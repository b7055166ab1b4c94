#pragma once
// What the particle facility hands back: an EmitterHandle owns one emitter, a ParticleTypeHandle
// one particle type. Each is move-only and releases what it owns when dropped, reset or assigned
// over. Only the owner can reach its emitter or type: after a releaseAll, or once the facility
// is gone, a handle holds nothing and every call on it does nothing, and a later emitter or type
// of the same name is never reached through it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/display/display_object.h"
#include "engine/particles/particle_params.h"

namespace tiltwick::engine {

class ParticleEffects;
class ParticleEmitter;

namespace particle_detail {

// The facility as a handle sees it: there for as long as the shared slot it owns says so.
using FacilityLink = std::weak_ptr<ParticleEffects* const>;

// The ownership every handle shares; Owned::releaseEntry(facility, id) gives the entry back.
template <class Owned>
class OwnedEntry {
 public:
  OwnedEntry() = default;
  OwnedEntry(FacilityLink facility, std::uint64_t id) : facility_(std::move(facility)), id_(id) {}
  OwnedEntry(OwnedEntry&& other) noexcept
      : facility_(std::exchange(other.facility_, {})), id_(std::exchange(other.id_, 0)) {}
  OwnedEntry& operator=(OwnedEntry&& other) noexcept {
    if (this != &other) {
      reset();
      facility_ = std::exchange(other.facility_, {});
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  OwnedEntry(const OwnedEntry&) = delete;
  OwnedEntry& operator=(const OwnedEntry&) = delete;
  ~OwnedEntry() { reset(); }

  // Releases what the handle owns (if the facility still holds it) and leaves the handle empty.
  void reset() {
    if (ParticleEffects* facility = this->facility()) Owned::releaseEntry(*facility, id_);
    facility_.reset();
    id_ = 0;
  }

 protected:
  // Null once the handle is empty or the facility has gone.
  ParticleEffects* facility() const {
    const auto slot = facility_.lock();
    return slot ? *slot : nullptr;
  }
  std::uint64_t id() const { return id_; }

 private:
  FacilityLink facility_;
  std::uint64_t id_ = 0;
};

}  // namespace particle_detail

class [[nodiscard]] ParticleTypeHandle final : public particle_detail::OwnedEntry<ParticleTypeHandle> {
 public:
  using OwnedEntry::OwnedEntry;

  // True while the facility holds the type.
  bool holdsType() const { return params() != nullptr; }
  explicit operator bool() const { return holdsType(); }
  const ParticleParams* params() const;

  // Changes the start colour; particles born from then on take it. False when nothing is held.
  bool setStartColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // Changes any parameters; births use them from then on, and live particles follow the changed
  // speeds of change. False when nothing is held.
  bool edit(const std::function<void(ParticleParams&)>& change);

 private:
  friend class particle_detail::OwnedEntry<ParticleTypeHandle>;
  friend class EmitterHandle;
  static void releaseEntry(ParticleEffects& facility, std::uint64_t id);
};

class [[nodiscard]] EmitterHandle final : public particle_detail::OwnedEntry<EmitterHandle> {
 public:
  using OwnedEntry::OwnedEntry;

  // True while the facility holds the emitter: not after reset(), a releaseAll(), the end of the
  // facility or the end of the group the emitter was put into.
  bool holdsEmitter() const { return object() != nullptr; }
  explicit operator bool() const { return holdsEmitter(); }
  // The emitter's display object, to move it; null when nothing is held.
  ParticleEmitter* object();
  const ParticleEmitter* object() const;

  // Adds an emission of the type. False when nothing is held, the type is not held, or the
  // rate, duration or delay is negative or not a number. The emitter keeps the type's
  // parameters for as long as it lives, even should the type's own handle go first.
  bool attach(const ParticleTypeHandle& type, const EmissionDef& emission);
  // Takes the emitter out of the group it stands in and appends it to `group` (on top). False
  // when nothing is held or the emitter stands in no group.
  bool moveInto(Group& group);
  // From the next update on, the emitter follows the object; following ends when the object
  // goes; null stops it. False when nothing is held.
  bool follow(DisplayObject* target, const FollowOptions& options = {});

  // Begins the emission again from its start (after the delay), also when it is under way.
  void start();
  // Emits nothing more; particles in flight live out their lives.
  void stop();
  // True from the start, its delay included, until the emission has run out (a looping emitter:
  // until stopped); false when nothing is held.
  bool isActive() const;
  std::size_t particleCount() const;

 private:
  friend class particle_detail::OwnedEntry<EmitterHandle>;
  static void releaseEntry(ParticleEffects& facility, std::uint64_t id);
};

}  // namespace tiltwick::engine
