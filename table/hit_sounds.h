#pragma once
// The five contact sounds of the ball, chosen by its speed: the faster, the harder the hit.
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/display/geometry.h"
#include "engine/physics/body.h"

namespace tiltwick::table {

inline constexpr std::array<std::string_view, 5> kHitSoundFiles{
    "soundfx_hit_01.wav", "soundfx_hit_02.wav", "soundfx_hit_03.wav", "soundfx_hit_04.wav",
    "soundfx_hit_05.wav"};

// Sound i plays for a speed above bounds[i] (points per second) and at most bounds[i - 1];
// a speed at or below the last bound plays nothing.
struct HitThresholds {
  std::array<float, 5> bounds;
};
inline constexpr HitThresholds kTableHitThresholds{{1100, 900, 600, 300, 100}};
// The large-block table hears softer touches.
inline constexpr HitThresholds kLargeBlockHitThresholds{{1100, 900, 600, 200, 20}};

// The length of a velocity, in points per second.
inline float speedOf(engine::Point velocity) { return std::hypot(velocity.x, velocity.y); }

// Which of kHitSoundFiles a contact at this speed plays (0 = the hardest), or none; a speed that
// is not a number plays none.
std::optional<std::size_t> hitSoundIndex(float speed, const HitThresholds& thresholds);
std::optional<std::string_view> hitSoundFor(float speed, const HitThresholds& thresholds);

// Loads the five sounds and plays one per began contact of the ball; disposes them when it goes.
class HitSounds {
 public:
  HitSounds(engine::Audio& audio, HitThresholds thresholds = kTableHitThresholds);
  ~HitSounds();
  HitSounds(const HitSounds&) = delete;
  HitSounds& operator=(const HitSounds&) = delete;

  // Plays the sound for this speed once; returns the one it chose.
  std::optional<std::size_t> play(float ballSpeed);
  // The ball's contact: a began one plays by the ball's speed at this moment, an ended one nothing.
  // The ball's body is the contact's `self`.
  std::optional<std::size_t> onBallContact(const engine::physics::Contact& contact);
  // Releases the sounds now (the scene's clean); later plays do nothing.
  void dispose();

  const HitThresholds& thresholds() const { return thresholds_; }
  const std::array<engine::SoundHandle, 5>& handles() const { return handles_; }

 private:
  engine::Audio& audio_;
  HitThresholds thresholds_;
  std::array<engine::SoundHandle, 5> handles_{};
};

}  // namespace tiltwick::table
