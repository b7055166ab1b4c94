#pragma once
// The table's particle effects: a spark burst at each knocked-out block, a smoke trail behind a
// fast ball and fairy dust on the stars a new best lights. Everything is made once at entry and
// released once at the leave; while the table runs, emitters are only moved, recoloured,
// started and stopped.
#include <array>
#include <string_view>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/display/watch.h"
#include "engine/particles/particle_effects.h"
#include "engine/particles/particle_handles.h"
#include "engine/physics/body.h"

namespace tiltwick::table {

inline constexpr std::array<std::string_view, 6> kSparkEmitterNames{
    "SparkEmitter1", "SparkEmitter2", "SparkEmitter3", "SparkEmitter4", "SparkEmitter5", "SparkEmitter6"};
inline constexpr std::array<std::string_view, 6> kSparkTypeNames{"Sparks1", "Sparks2", "Sparks3",
                                                                  "Sparks4", "Sparks5", "Sparks6"};
inline constexpr std::array<std::string_view, 4> kStarDustEmitterNames{"E1", "E2", "E3", "E4"};
inline constexpr std::string_view kTrailEmitterName = "E5";
inline constexpr std::string_view kFairyDustTypeName = "FairyDust";
inline constexpr std::string_view kBallTrailTypeName = "BallTrail";

// The ball leaves a trail only above this speed, in points per second.
inline constexpr float kTrailMinimumSpeed = 800;

class TableEffects {
 public:
  // Creates the eleven emitters and eight particle types in the entry's order and puts E1…E4
  // into starGroup, which should still be empty: the stars added after them draw above the dust.
  TableEffects(engine::ParticleEffects& particles, engine::Group& starGroup);
  TableEffects(const TableEffects&) = delete;
  TableEffects& operator=(const TableEffects&) = delete;

  // E1…E4 follow the four stars, star 1 the leftmost; E5 follows the ball. Both as soon as the
  // objects exist.
  void followStars(const std::array<engine::DisplayObject*, 4>& stars);
  void followBall(engine::DisplayObject& ball);

  // A block hit: the next spark emitter in turn, 1 to 6 and round again, bursts at (x, y) in the
  // block's colour. Returns the emitter's number, or 0 once released.
  int burstAt(float x, float y, engine::Color blockColour);
  // The emitter the next burst uses.
  int sparkEmitterIndex() const { return sparkEmitterIndex_; }

  // Starts the trail when the ball is faster than kTrailMinimumSpeed and it is not running.
  void updateTrail(float ballSpeed);
  void stopTrail();
  // The trail-stop sensors' collision listener: a began contact of any body stops the trail.
  void stopBallTrail(const engine::physics::Contact& contact);

  // The dust of the stars a result lights: 4 starts E1, … 1 starts E1 to E4; others nothing.
  void startStarDust(int result);
  // EDIT LEVEL: E1 to E4, in that order.
  void stopStarDust();

  // The per-frame step: the trail, then, while the new-best banner shows, the four stars to the
  // front of starGroup. The facility's own advance comes after it in the engine's frame, which
  // runs the particles right after the per-frame listeners; advancing it here as well would run
  // every particle at twice its speed.
  void updateFrame(float ballSpeed, bool newBestBannerShown);

  // The leave: stops E1…E4, E5 and SparkEmitter1…6 in that order.
  void stopAll();
  // The leave's last step: stopAll, then every emitter and type made here goes, so the next
  // table can create the same names. Every call afterwards does nothing.
  void release();
  bool isReleased() const { return released_; }

  // The eleven emitters in creation order (SparkEmitter1…6, E1…E4, E5), for tools that drive
  // them directly (the frame benchmark keeps every one busy).
  static constexpr std::size_t kEmitterCount = 11;
  engine::EmitterHandle& emitter(std::size_t slot) { return emitters_.at(slot); }

 private:
  // Emitters are kept in creation order: the six spark emitters, E1…E4, E5.
  static constexpr std::size_t kFirstDust = 6;
  static constexpr std::size_t kTrail = 10;

  void createSparks();
  void createStarDust(engine::Group& starGroup);
  void createTrail();
  void create(std::size_t slot, std::string_view name, bool looping);

  engine::ParticleEffects& particles_;
  std::array<engine::EmitterHandle, kEmitterCount> emitters_{};
  // The six spark types, then FairyDust, then BallTrail.
  std::array<engine::ParticleTypeHandle, 8> types_{};
  std::array<engine::Watch<engine::DisplayObject>, 4> stars_{};
  int sparkEmitterIndex_ = 1;
  bool released_ = false;
};

}  // namespace tiltwick::table
