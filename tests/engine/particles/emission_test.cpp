// When emitters emit and how long they count as active.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_effects.h"

namespace tiltwick::engine {
namespace {

// One update at 30 frames a second, about 33.3 ms. Three make 100 ms and fifteen make 500 ms,
// which is why many runs below end exactly on a frame.
constexpr double frame = 1000.0 / 30.0;

// One emitter "E" with one type "T" whose particles live long enough to be counted.
class Emission : public ::testing::Test {
 protected:
  // The assertions leave only this helper, not the test that called it. The long default life span
  // means no particle dies during a test, so the particle count is also the number born.
  void make(bool looping, double rate, double durationMs, double delayMs, float lifeSpan = 100000) {
    e = fx.createEmitter({.name = "E", .position = {300, 512}, .looping = looping});
    ASSERT_TRUE(e);
    ParticleParams p;
    p.lifeSpan = lifeSpan;
    type = fx.createParticleType("T", p);
    ASSERT_TRUE(type);
    ASSERT_TRUE(e.attach(type, {rate, durationMs, delayMs}));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) fx.update(frame);
  }
  ParticleEffects fx;
  EmitterHandle e;
  ParticleTypeHandle type;
};

// 50 a second for 100 ms gives births at 0, 20, 40, 60 and 80 ms; the one due at 100 ms falls
// outside the run.
TEST_F(Emission, ABurstEmitsRateTimesDurationThenEndsWhileItsParticlesFlyOn) {
  make(false, 50, 100, 0);
  EXPECT_FALSE(fx.isEmitterActive("E"));  // made, not started
  e.start();
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(2);
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(1);  // 100 ms have passed: the emission has run out
  EXPECT_FALSE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 5u);
  frames(30);
  EXPECT_EQ(fx.particleCount("E"), 5u);  // nothing more is born; the five live on
}

TEST_F(Emission, TheFirstParticleComesOnTheFirstUpdateAfterTheStart) {
  make(false, 50, 100, 0);
  e.start();
  frames(1);
  EXPECT_EQ(fx.particleCount("E"), 2u);  // born at 0 and 20 ms
}

TEST_F(Emission, TheNumberBornDoesNotDependOnTheStepSize) {
  // The steps run from far below the gap between births to beyond the whole emission. At 250 ms a
  // single update has to produce all five and end the run without emitting for the time left over.
  for (double step : {1.0, 7.0, frame, 50.0, 100.0, 250.0}) {
    ParticleEffects effects;
    EmitterHandle emitter = effects.createEmitter({.name = "E"});
    ParticleParams p;
    p.lifeSpan = 100000;
    ParticleTypeHandle once = effects.createParticleType("T", p);
    emitter.attach(once, {50, 100, 0});
    emitter.start();
    // Runs for at least a second at each step size, long past the end of the burst.
    for (double t = 0; t < 1000; t += step) effects.update(step);
    EXPECT_EQ(effects.particleCount("E"), 5u) << "step " << step;
    EXPECT_FALSE(effects.isEmitterActive("E")) << "step " << step;
  }
}

TEST_F(Emission, TheDelayCountsAsActiveButEmitsNothing) {
  make(false, 10, 2000, 100);
  e.start();
  frames(2);
  EXPECT_TRUE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 0u);
  frames(2);
  // 133 ms have passed, so only the particle due when the delay ended, at 100 ms, is out.
  EXPECT_EQ(fx.particleCount("E"), 1u);
  frames(58);  // 62 frames: 2067 ms of 2100
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(1);
  EXPECT_FALSE(fx.isEmitterActive("E"));
  // Births fall at 100, 200 and so on up to 2000 ms: the delay moves the emission back and does
  // not shorten it.
  EXPECT_EQ(fx.particleCount("E"), 20u);
}

TEST_F(Emission, ALoopingEmitterBeginsAgainAndStaysActiveUntilStopped) {
  make(true, 10, 500, 0);
  e.start();
  frames(90);  // three seconds: six cycles of five
  EXPECT_TRUE(fx.isEmitterActive("E"));
  // A seventh cycle would open at 3000 ms, just as the last frame ends, so its first particle is
  // not out yet.
  EXPECT_EQ(fx.particleCount("E"), 30u);
  e.stop();
  EXPECT_FALSE(fx.isEmitterActive("E"));
  frames(30);
  EXPECT_EQ(fx.particleCount("E"), 30u);
}

TEST_F(Emission, StoppingEndsTheEmissionAndAStartBeginsItAfresh) {
  make(false, 50, 100, 0);
  e.start();
  frames(1);
  e.stop();
  EXPECT_FALSE(fx.isEmitterActive("E"));
  frames(5);
  EXPECT_EQ(fx.particleCount("E"), 2u);
  e.start();
  frames(5);
  // Resuming the stopped burst would have added only its last three and given 5 in all.
  EXPECT_EQ(fx.particleCount("E"), 7u);  // a whole new burst of five
}

TEST_F(Emission, StartingAnActiveEmitterRestartsItsEmission) {
  make(false, 10, 2000, 100);
  e.start();
  frames(60);
  e.start();
  frames(60);
  // Without the restart the first run would have ended at 2100 ms, long before the 4000 ms reached
  // here.
  EXPECT_TRUE(fx.isEmitterActive("E"));  // 2000 ms after the second start, of 2100
}

// With no attachment there is no duration to wait for, so a single run is over at once, while a
// looping one ends only when stopped.
TEST_F(Emission, AnEmitterWithNothingAttachedRunsOutAtOnceUnlessItLoops) {
  EmitterHandle once = fx.createEmitter({.name = "once"});
  EmitterHandle loop = fx.createEmitter({.name = "loop", .looping = true});
  once.start();
  loop.start();
  frames(3);
  EXPECT_FALSE(fx.isEmitterActive("once"));
  EXPECT_TRUE(fx.isEmitterActive("loop"));
  EXPECT_EQ(fx.particleCount(), 0u);
}

TEST_F(Emission, BadAttachmentsAreRefused) {
  e = fx.createEmitter({.name = "E"});
  type = fx.createParticleType("T", {});
  ParticleEffects other;
  // Carries the same name as the local type, so the refusal below must depend on the facility it
  // belongs to and not on the name.
  const ParticleTypeHandle otherType = other.createParticleType("T", {});
  EXPECT_FALSE(EmitterHandle{}.attach(type, {10, 100, 0}));
  EXPECT_FALSE(e.attach(ParticleTypeHandle{}, {10, 100, 0}));
  EXPECT_FALSE(e.attach(otherType, {10, 100, 0}));
  EXPECT_FALSE(e.attach(type, {-1, 100, 0}));
  EXPECT_FALSE(e.attach(type, {10, -5, 0}));
  EXPECT_FALSE(e.attach(type, {10, 100, std::nan("")}));
  // A refused attachment leaves no trace on the emitter.
  EXPECT_TRUE(fx.emitterObject("E")->attachments().empty());
}

TEST_F(Emission, TwoAttachmentsEmitSideBySideAndTheLongerOneEndsTheRun) {
  e = fx.createEmitter({.name = "E"});
  ParticleParams p;
  p.lifeSpan = 100000;
  ParticleTypeHandle a = fx.createParticleType("A", p);
  ParticleTypeHandle b = fx.createParticleType("B", p);
  e.attach(a, {50, 100, 0});  // 5 in the first 100 ms
  // Births at 200, 300 and 400 ms. Between 100 and 200 ms neither attachment emits, yet the
  // emitter must still count as active.
  e.attach(b, {10, 300, 200});  // 3 from 200 ms to 500 ms
  e.start();
  // 467 ms: the first attachment finished long ago and the second has 33 ms to go.
  frames(14);
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(1);
  EXPECT_FALSE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 8u);
}

}  // namespace
}  // namespace tiltwick::engine
