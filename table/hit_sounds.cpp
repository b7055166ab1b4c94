#include "table/hit_sounds.h"

#include <string>

namespace tiltwick::table {

std::optional<std::size_t> hitSoundIndex(float speed, const HitThresholds& thresholds) {
  for (std::size_t i = 0; i < thresholds.bounds.size(); ++i)
    if (speed > thresholds.bounds[i]) return i;
  return std::nullopt;  // slow, or not a number: every comparison above is false
}

std::optional<std::string_view> hitSoundFor(float speed, const HitThresholds& thresholds) {
  const std::optional<std::size_t> index = hitSoundIndex(speed, thresholds);
  if (!index) return std::nullopt;
  return kHitSoundFiles[*index];
}

HitSounds::HitSounds(engine::Audio& audio, HitThresholds thresholds) : audio_(audio), thresholds_(thresholds) {
  for (std::size_t i = 0; i < handles_.size(); ++i) handles_[i] = audio_.loadSound(std::string(kHitSoundFiles[i]));
}

HitSounds::~HitSounds() { dispose(); }

void HitSounds::dispose() {
  for (engine::SoundHandle& handle : handles_) {
    if (handle.valid()) audio_.dispose(handle);
    handle = {};
  }
}

std::optional<std::size_t> HitSounds::play(float ballSpeed) {
  const std::optional<std::size_t> index = hitSoundIndex(ballSpeed, thresholds_);
  if (index) audio_.play(handles_[*index]);
  return index;
}

std::optional<std::size_t> HitSounds::onBallContact(const engine::physics::Contact& contact) {
  if (contact.phase != engine::physics::ContactPhase::began || !contact.self) return std::nullopt;
  return play(speedOf(contact.self->linearVelocity()));
}

}  // namespace tiltwick::table
