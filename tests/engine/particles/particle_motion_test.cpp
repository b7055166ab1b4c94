// How particles move, fade, scale, turn and die under a type's parameters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_effects.h"
#include "tests/engine/particles/running_emitter.h"

namespace tiltwick::engine {
namespace {

using test_support::RunningEmitter;
using test_support::startEmitting;

// One update in milliseconds, so 30 updates make one second; the frame counts below turn into
// seconds by dividing by 30.
constexpr double frame = 1000.0 / 30.0;

// A single particle of the given type, born at (300, 500) on the first update.
class OneParticle : public ::testing::Test {
 protected:
  // The handles go into the fixture, not a local, so the emitter and its type last for the whole
  // test body. The particle itself is not there yet: it takes a first update before index 0 of the
  // arrays may be read.
  void emit(const ParticleParams& p, float emitterRotation = 0) {
    running = startEmitting(fx, p, {.name = "E", .position = {300, 500}, .rotation = emitterRotation},
                            {1, 1, 0});  // exactly one particle
    ASSERT_TRUE(running.emitter);
    ASSERT_TRUE(running.type);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) fx.update(frame);
  }
  const ParticleArrays& arrays() const { return fx.emitterObject("E")->particles(); }
  float speed() const { return std::hypot(arrays().vx[0], arrays().vy[0]); }
  // Declared before the handles, so it is destroyed after them and they are released while the
  // effects still exist.
  ParticleEffects fx;
  RunningEmitter running;
};

TEST_F(OneParticle, LivesItsLifeSpanToWithinAFrame) {
  for (float life : {100.0f, 500.0f, 4000.0f}) {
    ParticleEffects effects;
    ParticleParams p;
    p.lifeSpan = life;
    const RunningEmitter one =
        startEmitting(effects, p, {.name = "E", .position = {300, 500}}, {1, 1, 0});
    int framesAlive = 0;
    // The cap of 1000 updates is over 33 s, far beyond the longest life of 4 s, so a particle that
    // never dies fails the check below and does not hang the test.
    for (int i = 0; i < 1000; ++i) {
      effects.update(frame);
      if (effects.particleCount() == 0) break;
      ++framesAlive;
    }
    // Only updates that leave the particle alive are counted: a life of 100 ms is three frames,
    // and two or four would still pass.
    EXPECT_NEAR(framesAlive * frame, life, frame) << "life " << life;
  }
}

TEST_F(OneParticle, TravelsAtItsSpeedInItsDirection) {
  ParticleParams p;
  p.speed = 300;
  p.direction = 0;  // to the right
  emit(p);
  frames(30);
  // 30 frames at 300 points a second are 300 points. One frame is 10 points, far more than the
  // tolerance, so the update in which the particle is born must move it a full frame too.
  EXPECT_NEAR(arrays().x[0], 300 + 300, 0.5);
  EXPECT_NEAR(arrays().y[0], 500, 1e-3);
}

TEST_F(OneParticle, TheBaseDirectionIsUpUnlessTheEmitterTurnsIt) {
  // The second case turns the emitter without the flag and must still go up. With the flag, 90
  // degrees turns up into right and 180 into down, as y grows downwards.
  struct Case { bool fromEmitter; float emitterRotation; float dx, dy; } cases[] = {
      {false, 0, 0, -1}, {false, 90, 0, -1}, {true, 90, 1, 0}, {true, 180, 0, 1}};
  for (const auto& c : cases) {
    ParticleEffects effects;
    ParticleParams p;
    p.speed = 100;
    p.directionFromEmitter = c.fromEmitter;
    const RunningEmitter one =
        startEmitting(effects, p, {.name = "E", .position = {300, 500}, .rotation = c.emitterRotation}, {1, 1, 0});
    effects.update(frame);
    const auto& a = effects.emitterObject("E")->particles();
    EXPECT_NEAR(a.vx[0], 100 * c.dx, 1e-3) << c.emitterRotation;
    EXPECT_NEAR(a.vy[0], 100 * c.dy, 1e-3) << c.emitterRotation;
  }
}

TEST_F(OneParticle, SpeedChangeSlowsItDownButNeverTurnsItBack) {
  ParticleParams p;
  p.speed = 100;
  p.speedChange = -50;
  p.lifeSpan = 10000;
  emit(p);
  frames(30);
  // One second at -50 takes 100 down to 50. Zero comes after two seconds, and at 120 frames an
  // unclamped speed would be -100, so the exact comparison with 0 below shows the clamp.
  EXPECT_NEAR(speed(), 50, 0.5);
  frames(90);
  EXPECT_EQ(speed(), 0);
  const float y = arrays().y[0];
  frames(10);
  EXPECT_EQ(arrays().y[0], y);
  EXPECT_LT(y, 500);  // it went up and stayed there
}

TEST_F(OneParticle, WeightPullsItDown) {
  ParticleParams p;
  p.weight = 1;
  emit(p);
  frames(30);
  EXPECT_NEAR(arrays().vy[0], weightPull, 1.0);
  // Adding up the fall in 30 steps differs from the exact half by about a sixtieth of weightPull,
  // which the 5 percent covers.
  EXPECT_NEAR(arrays().y[0] - 500, weightPull / 2, weightPull * 0.05);
}

TEST_F(OneParticle, FadesInUntilTheFadeOutDelayThenFadesOut) {
  ParticleParams p;
  p.alpha = 0;
  p.fadeInSpeed = 2;
  p.fadeOutSpeed = -1;
  p.fadeOutDelay = 1000;
  p.lifeSpan = 4000;
  emit(p);
  frames(6);  // 0.2 s
  EXPECT_NEAR(arrays().alpha[0], 0.4, 0.01);
  frames(24);  // 1 s: full since 0.5 s
  EXPECT_FLOAT_EQ(arrays().alpha[0], 1);
  frames(15);  // 1.5 s
  // Fading out started at 1 s, so half a second at -1 leaves 0.5. The tolerance is a little over
  // one frame's 0.033, since the delay may end on either side of an update.
  EXPECT_NEAR(arrays().alpha[0], 0.5, 0.04);
  frames(30);  // 2.5 s: faded out, still alive
  // 1.5 s of fading would give -0.5, so this is the clamp at zero; being invisible does not end a
  // particle before its life span.
  EXPECT_FLOAT_EQ(arrays().alpha[0], 0);
  EXPECT_EQ(fx.particleCount(), 1u);
}

TEST_F(OneParticle, ScalesInThenOutAfterItsDelay) {
  ParticleParams p;
  p.scale = 1;
  p.scaleInSpeed = 1;
  p.scaleOutSpeed = -4;
  p.scaleOutDelay = 500;
  p.lifeSpan = 4000;
  emit(p);
  frames(15);
  // Half a second at 1 per second on top of 1. A single frame of scaling out would already take
  // 0.13 off and fail this.
  EXPECT_NEAR(arrays().scale[0], 1.5, 0.04);
  frames(3);
  EXPECT_NEAR(arrays().scale[0], 1.5 - 0.4, 0.01);
  frames(10);
  // Ten more frames at -4 would take 1.33 from a scale of 1.1.
  EXPECT_FLOAT_EQ(arrays().scale[0], 0);  // never below nothing
  EXPECT_EQ(fx.particleCount(), 1u);
}

TEST_F(OneParticle, TurnsAtItsRotationChangeOrFacesItsTravel) {
  ParticleParams p;
  p.rotation = 10;
  p.rotationChange = 90;
  emit(p);
  frames(15);
  EXPECT_NEAR(arrays().rotation[0], 10 + 45, 0.1);

  ParticleEffects effects;
  ParticleParams facing;
  facing.speed = 100;
  facing.direction = 0;
  facing.weight = 1;  // the path bends downwards, and the particle with it
  facing.faceTravel = true;
  const RunningEmitter facingOne =
      startEmitting(effects, facing, {.name = "E", .position = {300, 500}}, {1, 1, 0});
  for (int i = 0; i < 10; ++i) effects.update(frame);
  const auto& a = effects.emitterObject("E")->particles();
  // With y growing downwards, atan2 gives clockwise degrees from the right, the same sense as the
  // rotation. The bound of 20 below proves that the angle follows the bending path and is not just
  // the starting direction of 0.
  EXPECT_NEAR(a.rotation[0], std::atan2(a.vy[0], a.vx[0]) * 180 / M_PI, 1e-3);
  EXPECT_GT(a.rotation[0], 20);
}

TEST_F(OneParticle, OneThatLeavesTheScreenIsRemovedWhenItsTypeAsksForIt) {
  for (bool remove : {true, false}) {
    ParticleEffects effects;
    ParticleParams p;
    p.speed = 3000;
    p.direction = 0;
    p.imageSize = {24, 24};
    p.removeOffScreen = remove;
    p.lifeSpan = 10000;
    const RunningEmitter one =
        startEmitting(effects, p, {.name = "E", .position = {590, 500}}, {1, 1, 0});
    // At 3000 points a second each update moves it 100 points, so two take it from 590 to about
    // 790. Its life of 10 s rules out death by age.
    effects.update(frame);
    effects.update(frame);
    EXPECT_EQ(effects.particleCount(), remove ? 0u : 1u) << remove;
  }
}

TEST_F(OneParticle, TheScreenTestIsInContentPoints) {
  // A particle at x 10 of a group standing at x 1000 is far off the screen.
  Group scene;
  scene.setX(1000);
  ParticleParams p;
  p.removeOffScreen = true;
  emit(p);
  // Both changes come before the only update, so the particle is born with the emitter already in
  // the group, at 1000 + 10 across.
  running.emitter.object()->setX(10);
  running.emitter.moveInto(scene);
  frames(1);
  EXPECT_EQ(fx.particleCount(), 0u);
}

TEST(ParticleVariation, RandomPartsStayWithinTheirRanges) {
  ParticleEffects fx;
  ParticleParams p;
  p.speed = 50;
  p.speedVariation = 25;
  p.directionSpread = 90;
  p.alpha = 0;
  p.alphaVariation = 0.25f;
  p.scale = 0.5f;
  p.scaleVariation = 0.5f;
  p.rotationVariation = 360;
  p.lifeSpan = 100000;
  const RunningEmitter running =
      startEmitting(fx, p, {.name = "E", .position = {300, 500}}, {1000, 200, 0});
  fx.update(0.001);  // born, barely moved
  // This is a reference, so the second size check sees the particles born in the later update.
  const auto& a = fx.emitterObject("E")->particles();
  ASSERT_EQ(a.size(), 1u);
  fx.update(199.999);
  ASSERT_EQ(a.size(), 200u);
  float minAngle = 1e9, maxAngle = -1e9;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const float s = std::hypot(a.vx[i], a.vy[i]);
    EXPECT_GE(s, 50);
    EXPECT_LT(s, 75);
    const float angle = std::atan2(a.vy[i], a.vx[i]) * 180 / static_cast<float>(M_PI);
    minAngle = std::min(minAngle, angle);
    maxAngle = std::max(maxAngle, angle);
    EXPECT_GE(a.alpha[i], 0);
    EXPECT_LT(a.alpha[i], 0.25f);
    EXPECT_GE(a.scale[i], 0.5f);
    EXPECT_LT(a.scale[i], 1.0f);
    EXPECT_GE(a.rotation[i], 0);
    EXPECT_LT(a.rotation[i], 360);
  }
  // Variation only adds to its base, but the spread lies evenly about the direction: 90 degrees
  // around up, which is -90, gives -135 to -45. That range stays clear of the jump at 180, so a
  // plain minimum and maximum work.
  EXPECT_GE(minAngle, -90 - 45.01f);
  EXPECT_LE(maxAngle, -90 + 45.01f);
  EXPECT_GT(maxAngle - minAngle, 70);  // the spread is used, not just its middle
}

TEST(ParticleVariation, TheSameSeedGivesTheSameParticles) {
  auto run = [](std::uint32_t seed) {
    ParticleEffects fx;
    // Seeded before the emitter exists, so no random draw can come ahead of it.
    fx.seed(seed);
    ParticleParams p;
    p.speed = 450;
    p.directionSpread = 360;
    const RunningEmitter one =
        startEmitting(fx, p, {.name = "E", .position = {300, 500}}, {50, 100, 0});
    for (int i = 0; i < 5; ++i) fx.update(frame);
    const auto& a = fx.emitterObject("E")->particles();
    // Copied out because the effects end with this call. Only the first size() entries are taken,
    // so whatever x may hold beyond the particles stays out of the comparison.
    return std::vector<float>(a.x.begin(), a.x.begin() + static_cast<std::ptrdiff_t>(a.size()));
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace tiltwick::engine
