// When emitters emit and how long they count as active.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_effects.h"

namespace tiltwick::engine {
namespace {

constexpr double frame = 1000.0 / 30.0;

// One emitter "E" with one type "T" whose particles live long enough to be counted.
class Emission : public ::testing::Test {
 protected:
  void make(bool looping, double rate, double durationMs, double delayMs, float lifeSpan = 100000) {
    ASSERT_TRUE(fx.createEmitter("E", 300, 512, 0, false, looping));
    ParticleParams p;
    p.lifeSpan = lifeSpan;
    ASSERT_TRUE(fx.createParticleType("T", p));
    ASSERT_TRUE(fx.attachParticleType("E", "T", rate, durationMs, delayMs));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) fx.update(frame);
  }
  ParticleEffects fx;
};

TEST_F(Emission, ABurstEmitsRateTimesDurationThenEndsWhileItsParticlesFlyOn) {
  make(false, 50, 100, 0);
  EXPECT_FALSE(fx.isEmitterActive("E"));  // made, not started
  fx.startEmitter("E");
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
  fx.startEmitter("E");
  frames(1);
  EXPECT_EQ(fx.particleCount("E"), 2u);  // born at 0 and 20 ms
}

TEST_F(Emission, TheNumberBornDoesNotDependOnTheStepSize) {
  for (double step : {1.0, 7.0, frame, 50.0, 100.0, 250.0}) {
    ParticleEffects effects;
    effects.createEmitter("E", 0, 0, 0, false, false);
    ParticleParams p;
    p.lifeSpan = 100000;
    effects.createParticleType("T", p);
    effects.attachParticleType("E", "T", 50, 100, 0);
    effects.startEmitter("E");
    for (double t = 0; t < 1000; t += step) effects.update(step);
    EXPECT_EQ(effects.particleCount("E"), 5u) << "step " << step;
    EXPECT_FALSE(effects.isEmitterActive("E")) << "step " << step;
  }
}

TEST_F(Emission, TheDelayCountsAsActiveButEmitsNothing) {
  make(false, 10, 2000, 100);
  fx.startEmitter("E");
  frames(2);
  EXPECT_TRUE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 0u);
  frames(2);
  EXPECT_EQ(fx.particleCount("E"), 1u);
  frames(58);  // 62 frames: 2067 ms of 2100
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(1);
  EXPECT_FALSE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 20u);
}

TEST_F(Emission, ALoopingEmitterBeginsAgainAndStaysActiveUntilStopped) {
  make(true, 10, 500, 0);
  fx.startEmitter("E");
  frames(90);  // three seconds: six cycles of five
  EXPECT_TRUE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 30u);
  fx.stopEmitter("E");
  EXPECT_FALSE(fx.isEmitterActive("E"));
  frames(30);
  EXPECT_EQ(fx.particleCount("E"), 30u);
}

TEST_F(Emission, StoppingEndsTheEmissionAndAStartBeginsItAfresh) {
  make(false, 50, 100, 0);
  fx.startEmitter("E");
  frames(1);
  fx.stopEmitter("E");
  EXPECT_FALSE(fx.isEmitterActive("E"));
  frames(5);
  EXPECT_EQ(fx.particleCount("E"), 2u);
  fx.startEmitter("E");
  frames(5);
  EXPECT_EQ(fx.particleCount("E"), 7u);  // a whole new burst of five
}

TEST_F(Emission, StartingAnActiveEmitterRestartsItsEmission) {
  make(false, 10, 2000, 100);
  fx.startEmitter("E");
  frames(60);
  fx.startEmitter("E");
  frames(60);
  EXPECT_TRUE(fx.isEmitterActive("E"));  // 2000 ms after the second start, of 2100
}

TEST_F(Emission, AnEmitterWithNothingAttachedRunsOutAtOnceUnlessItLoops) {
  fx.createEmitter("once", 0, 0, 0, false, false);
  fx.createEmitter("loop", 0, 0, 0, false, true);
  fx.startEmitter("once");
  fx.startEmitter("loop");
  frames(3);
  EXPECT_FALSE(fx.isEmitterActive("once"));
  EXPECT_TRUE(fx.isEmitterActive("loop"));
  EXPECT_EQ(fx.particleCount(), 0u);
}

TEST_F(Emission, BadAttachmentsAreRefused) {
  fx.createEmitter("E", 0, 0, 0, false, false);
  fx.createParticleType("T", {});
  EXPECT_FALSE(fx.attachParticleType("nope", "T", 10, 100, 0));
  EXPECT_FALSE(fx.attachParticleType("E", "nope", 10, 100, 0));
  EXPECT_FALSE(fx.attachParticleType("E", "T", -1, 100, 0));
  EXPECT_FALSE(fx.attachParticleType("E", "T", 10, -5, 0));
  EXPECT_FALSE(fx.attachParticleType("E", "T", 10, 100, std::nan("")));
  EXPECT_TRUE(fx.emitterObject("E")->attachments().empty());
}

TEST_F(Emission, TwoAttachmentsEmitSideBySideAndTheLongerOneEndsTheRun) {
  fx.createEmitter("E", 0, 0, 0, false, false);
  ParticleParams p;
  p.lifeSpan = 100000;
  fx.createParticleType("A", p);
  fx.createParticleType("B", p);
  fx.attachParticleType("E", "A", 50, 100, 0);  // 5 in the first 100 ms
  fx.attachParticleType("E", "B", 10, 300, 200);  // 3 from 200 ms to 500 ms
  fx.startEmitter("E");
  frames(14);
  EXPECT_TRUE(fx.isEmitterActive("E"));
  frames(1);
  EXPECT_FALSE(fx.isEmitterActive("E"));
  EXPECT_EQ(fx.particleCount("E"), 8u);
}

}  // namespace
}  // namespace tiltwick::engine
