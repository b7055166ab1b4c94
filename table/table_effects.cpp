/*
 * Runs the table's particle effects: coloured spark bursts, dust that follows four stars, and a
 * trail behind the ball. The constructor makes every emitter and particle type and joins them;
 * followStars and followBall then tie the dust and the trail to their objects. After that, burstAt
 * fires sparks, startStarDust lights stars by result, and updateFrame keeps the trail going. All
 * of them share the emitter slots, so slot order matters throughout. release ends it all, after
 * which burstAt and updateFrame do nothing.
 */
#include "table/table_effects.h"

namespace tiltwick::table {

using engine::Blend;
using engine::Color;
using engine::EmissionShape;
using engine::ParticleParams;

namespace {

// The table's particle types, one row each. The values are in the facility's own units: speeds in
// points per second, fade and scale speeds per second, delays and lives in milliseconds, angles in
// degrees, weight 1 = earth gravity. Parameters a row leaves out keep the facility's defaults.
const ParticleParams kSparksRow{
    .image = "spark.png",
    .imageSize = {24, 24},
    .speed = 450,
    .speedChange = -2,
    .directionSpread = 360,
    .directionFromEmitter = false,
    .alpha = 0.7f,
    .fadeOutSpeed = -1,
    .fadeOutDelay = 1,
    .scale = 0.5f,
    .scaleVariation = 0.5f,
    .scaleOutSpeed = -4,
    .scaleOutDelay = 1,
    .faceTravel = true,
    .weight = 0,
    .removeOffScreen = true,
    .lifeSpan = 500,
    .startColor = {100, 100, 100, 255},  // each burst replaces it with the block's colour
    .blend = Blend::normal,
};

// Dust starts nearly clear. Fading in at 2 a second takes about half a second; from 1000 ms it
// loses 1 a second, so it is gone near 2 seconds, well before its 4000 ms life runs out.
const ParticleParams kFairyDustRow{
    .image = "colored_stars-2.png",
    .imageSize = {128, 128},
    .speed = 50,
    .speedVariation = 25,
    .directionSpread = 45,
    .directionFromEmitter = false,
    .alpha = 0,
    .alphaVariation = 0.25f,
    .fadeInSpeed = 2,
    .fadeOutSpeed = -1,
    .fadeOutDelay = 1000,
    .scale = 0.01f,
    .scaleVariation = 0.25f,
    .scaleInSpeed = 0.25f,
    .rotationVariation = 360,
    .rotationChange = 90,
    .weight = 0.2f,
    .emissionShape = EmissionShape::point,
    .removeOffScreen = true,
    .lifeSpan = 4000,
    .blend = Blend::additive,
};

// With no speed and no weight a puff stays where it was emitted; the trail appears because the
// emitter moves with the ball.
const ParticleParams kBallTrailRow{
    .image = "smoke3.png",
    .imageSize = {128, 128},
    .speed = 0,
    .speedVariation = 0,
    .directionSpread = 0,
    .directionFromEmitter = true,
    .alpha = 0.5f,
    .alphaVariation = 0.25f,
    .fadeInSpeed = 100,
    .fadeOutSpeed = -1,
    .fadeOutDelay = 500,
    .scale = 0.01f,
    .scaleVariation = 0.25f,
    .scaleInSpeed = 0.25f,
    .rotationVariation = 0,
    .rotationChange = 0,
    .weight = 0,
    .emissionShape = EmissionShape::point,
    .removeOffScreen = true,
    .lifeSpan = 500,
    .blend = Blend::normal,
};

// How each emitter emits its one type: particles per second, then milliseconds.
constexpr engine::EmissionDef kSparksEmission{50, 100, 0};
constexpr engine::EmissionDef kFairyDustEmission{10, 99999, 0};
constexpr engine::EmissionDef kBallTrailEmission{10, 2000, 100};

// Every emitter is made at the centre of the content area, unturned, with its marker hidden.
constexpr engine::Point kEmitterPosition{300, 512};

// Where each type's handle is kept.
constexpr std::size_t kFairyDustType = 6, kBallTrailType = 7;

// An emitter's rotation follows the object's, with no offsets.
constexpr engine::FollowOptions kFollowTurning{.alignRotation = true};

}  // namespace

TableEffects::TableEffects(engine::ParticleEffects& particles, engine::Group& starGroup)
    : particles_(particles) {
  createSparks();
  createStarDust(starGroup);
  createTrail();
}

// Only the star dust is made looping. Sparks run once per start, and updateTrail starts the trail
// again when its run has ended.
void TableEffects::create(std::size_t slot, std::string_view name, bool looping) {
  emitters_[slot] = particles_.createEmitter({.name = std::string(name),
                                              .position = kEmitterPosition,
                                              .rotation = 0,
                                              .looping = looping,
                                              .markerVisible = false});
}

// Each spark emitter gets a type of its own because the colour is set on the type: with a shared
// one, a new burst would recolour the type an earlier burst is still emitting.
void TableEffects::createSparks() {
  for (std::size_t k = 0; k < kSparkEmitterNames.size(); ++k) create(k, kSparkEmitterNames[k], false);
  for (std::size_t k = 0; k < kSparkTypeNames.size(); ++k)
    types_[k] = particles_.createParticleType(kSparkTypeNames[k], kSparksRow);
  for (std::size_t k = 0; k < kSparkEmitterNames.size(); ++k) emitters_[k].attach(types_[k], kSparksEmission);
}

void TableEffects::createStarDust(engine::Group& starGroup) {
  for (std::size_t i = 0; i < kStarDustEmitterNames.size(); ++i)
    create(kFirstDust + i, kStarDustEmitterNames[i], true);
  // One type serves all the dust emitters, since nothing changes it per star.
  types_[kFairyDustType] = particles_.createParticleType(kFairyDustTypeName, kFairyDustRow);
  for (std::size_t i = 0; i < kStarDustEmitterNames.size(); ++i)
    emitters_[kFirstDust + i].attach(types_[kFairyDustType], kFairyDustEmission);
  // The move comes before the reordering below, because toBack works within the emitter's current
  // group. Going from the last index down to 0 leaves index 0 lowest.
  for (std::size_t i = 0; i < kStarDustEmitterNames.size(); ++i) emitters_[kFirstDust + i].moveInto(starGroup);
  // Lowest in the group, E1 first, whatever the group already holds: the stars draw above the dust.
  for (std::size_t i = kStarDustEmitterNames.size(); i-- > 0;)
    if (engine::ParticleEmitter* dust = emitters_[kFirstDust + i].object()) dust->toBack();
}

void TableEffects::createTrail() {
  create(kTrail, kTrailEmitterName, false);
  types_[kBallTrailType] = particles_.createParticleType(kBallTrailTypeName, kBallTrailRow);
  emitters_[kTrail].attach(types_[kBallTrailType], kBallTrailEmission);
}

void TableEffects::followStars(const std::array<engine::DisplayObject*, 4>& stars) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Kept so that updateFrame can raise the stars later. The array's order also decides which
    // stars startStarDust lights first.
    stars_[i] = stars[i];
    emitters_[kFirstDust + i].follow(stars[i], kFollowTurning);
  }
}

void TableEffects::followBall(engine::DisplayObject& ball) { emitters_[kTrail].follow(&ball, kFollowTurning); }

// Returns the number of the emitter used, 1 to 6, or 0 when nothing was fired. Emitters are taken
// in turn, so the seventh burst reuses the first.
int TableEffects::burstAt(float x, float y, Color blockColour) {
  if (released_) return 0;
  const int k = sparkEmitterIndex_;
  // The turn moves on before the emitter is looked up, so one that is gone costs a single burst
  // and does not block the next.
  sparkEmitterIndex_ = k == 6 ? 1 : k + 1;
  const std::size_t slot = static_cast<std::size_t>(k - 1);
  engine::ParticleEmitter* sparks = emitters_[slot].object();
  if (!sparks) return 0;
  // The colour goes in before start, so the burst's first particles already have it.
  types_[slot].setStartColor(blockColour.r, blockColour.g, blockColour.b);
  sparks->setPosition(x, y);
  emitters_[slot].start();
  return k;
}

void TableEffects::updateTrail(float ballSpeed) {
  // Written as a negated comparison so that a NaN speed also returns. A slow ball does not stop a
  // running trail; it only keeps a finished one from starting again.
  if (!(ballSpeed > kTrailMinimumSpeed)) return;
  if (!emitters_[kTrail].isActive()) emitters_[kTrail].start();
}

// This does not hold the trail off: the next updateTrail with a fast enough ball starts it again.
void TableEffects::stopTrail() { emitters_[kTrail].stop(); }

void TableEffects::stopBallTrail(const engine::physics::Contact& contact) {
  if (contact.phase == engine::physics::ContactPhase::began) stopTrail();
}

void TableEffects::startStarDust(int result) {
  // Result 1 lights four stars, 3 lights two and 4 lights one; anything outside 1 to 4 lights
  // none.
  if (result < 1 || result > 4) return;
  // A result r lights the first 5 − r stars.
  const int lit = 5 - result;
  for (int i = 0; i < lit; ++i) emitters_[kFirstDust + static_cast<std::size_t>(i)].start();
}

void TableEffects::stopStarDust() {
  for (std::size_t i = 0; i < kStarDustEmitterNames.size(); ++i) emitters_[kFirstDust + i].stop();
}

void TableEffects::updateFrame(float ballSpeed, bool newBestBannerShown) {
  if (released_) return;
  updateTrail(ballSpeed);
  // Repeated every frame while the banner shows, so the stars return to the front even if
  // something was raised above them meanwhile.
  if (newBestBannerShown)
    for (const auto& star : stars_)
      if (engine::DisplayObject* object = star.get()) object->toFront();
}

void TableEffects::stopAll() {
  stopStarDust();
  stopTrail();
  for (std::size_t k = 0; k < kSparkEmitterNames.size(); ++k) emitters_[k].stop();
}

void TableEffects::release() {
  if (released_) return;
  // Stopping needs the handles, so it comes before they are reset. Emitters are dropped ahead of
  // the types attached to them, and a second call returns at the check above.
  stopAll();
  for (auto& emitter : emitters_) emitter.reset();
  for (auto& type : types_) type.reset();
  released_ = true;
}

}  // namespace tiltwick::table
