#pragma once
// An emitter as it stands in the display tree. Its x, y and rotation are where and how it emits;
// its particles live in its parent's space, so they stay where they were born when the emitter
// moves on, and they are drawn where the emitter stands in the stacking of its group.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/particles/emission_schedule.h"
#include "engine/particles/particle_arrays.h"
#include "engine/particles/particle_params.h"
#include "engine/particles/random_source.h"

namespace tiltwick::engine {

// The part of content space that counts as the screen, for particles removed off it.
struct ScreenArea {
  float left = 0, top = 0, width = 0, height = 0;
};

class ParticleEmitter : public DisplayObject {
 public:
  // More than this many live particles on one emitter means a runaway rate: births beyond it are
  // skipped.
  static constexpr std::size_t maxParticles = 10000;

  ParticleEmitter(bool looping, bool markerVisible) : schedule_(looping), markerVisible_(markerVisible) {}

  bool isLooping() const { return schedule_.isLooping(); }
  // The marker is a small ring with a tick along the emitter's +x axis, for finding it on screen.
  bool isMarkerVisible() const { return markerVisible_; }
  void setMarkerVisible(bool visible) { markerVisible_ = visible; }

  // The emitter keeps the type's parameters until it is released; whoever else holds them may
  // change them, and births and live particles follow.
  void attach(std::shared_ptr<const ParticleParams> type, const EmissionDef& emission);
  const std::vector<ParticleAttachment>& attachments() const { return schedule_.attachments(); }

  void start() { schedule_.start(); }
  void stop() { schedule_.stop(); }
  // From the start, its delay included, until its emission has run out (a looping one: until
  // stopped). The particles already born fly on either way.
  bool isActive() const { return schedule_.isRunning(); }

  // One step: moves, fades, scales and turns the live particles, drops those whose life is over
  // (or that left the screen), then emits what falls due in this time.
  void advance(double elapsedMs, RandomSource& random, const ScreenArea& screen);

  // Drops the attachments and the particles; the object stays and draws nothing.
  void release();

  const ParticleArrays& particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }
  std::size_t particleCapacity() const { return particles_.capacity(); }

  Size contentSize() const override { return {markerRadius * 2, markerRadius * 2}; }
  // The pictures of its attached particle types.
  void addPictureFiles(std::vector<std::string>& files) const override;
  void draw(Painter& painter, const Affine& parentToContent, float parentAlpha) const override;

 protected:
  void drawSelf(Painter& painter, const Affine& toContent, float alpha) const override;

 private:
  static constexpr float markerRadius = 8;
  // Moves particle i on by elapsedMs; false when it is to go.
  bool step(std::size_t i, double elapsedMs, const Affine& parentToContent, const ScreenArea& screen);
  void spawn(std::size_t attachment, double ageMs, RandomSource& random, const Affine& parentToContent,
             const ScreenArea& screen);

  EmissionSchedule schedule_;
  std::vector<std::shared_ptr<const ParticleParams>> attachedTypes_;  // keeps the schedule's types
  ParticleArrays particles_;
  bool markerVisible_;
};

}  // namespace tiltwick::engine
