// The facility's named emitters and types: following, colour changes, drawing, release, memory.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/shapes.h"
#include "engine/particles/particle_effects.h"
#include "tests/support/recording_painter.h"

namespace tiltwick::engine {
namespace {

using test_support::PaintCall;
using test_support::RecordingPainter;

constexpr double frame = 1000.0 / 30.0;

ParticleParams sparks() {
  ParticleParams p;
  p.image = "spark.png";
  p.imageSize = {24, 24};
  p.speed = 450;
  p.speedChange = -2;
  p.directionSpread = 360;
  p.alpha = 0.7f;
  p.fadeOutSpeed = -1;
  p.fadeOutDelay = 1;
  p.scale = 0.5f;
  p.scaleVariation = 0.5f;
  p.scaleOutSpeed = -4;
  p.scaleOutDelay = 1;
  p.faceTravel = true;
  p.removeOffScreen = true;
  p.lifeSpan = 500;
  p.startColor = {100, 100, 100, 255};
  return p;
}

class Effects : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) fx.update(frame);
  }
  std::vector<PaintCall> drawnImages(const Group& group) {
    RecordingPainter painter;
    group.draw(painter, Affine{}, 1);
    return painter.ofKind(PaintCall::Kind::image);
  }
  ParticleEffects fx;
};

TEST_F(Effects, NamesAreUniqueAndUnknownNamesDoNothing) {
  EXPECT_TRUE(fx.createEmitter("E1", 300, 512, 0, false, true));
  EXPECT_FALSE(fx.createEmitter("E1", 0, 0, 0, false, false));
  EXPECT_FALSE(fx.createEmitter("", 0, 0, 0, false, false));
  EXPECT_TRUE(fx.createParticleType("FairyDust", {}));
  EXPECT_FALSE(fx.createParticleType("FairyDust", {}));
  EXPECT_FALSE(fx.startEmitter("E9"));
  EXPECT_FALSE(fx.stopEmitter("E9"));
  EXPECT_FALSE(fx.isEmitterActive("E9"));
  EXPECT_FALSE(fx.setStartColor("Nope", 1, 2, 3));
  EXPECT_FALSE(fx.followObject("E9", nullptr, true, 0, 0, 0));
  EXPECT_EQ(fx.emitterObject("E9"), nullptr);
  EXPECT_EQ(fx.emitterCount(), 1u);
  EXPECT_EQ(fx.particleTypeCount(), 1u);
}

TEST_F(Effects, AnEmitterStandsWhereItWasMadeInTheDefaultLayerWithItsMarkerAsAsked) {
  ParticleEmitter* hidden = fx.createEmitter("hidden", 300, 512, 0, false, false);
  ParticleEmitter* shown = fx.createEmitter("shown", 100, 200, 45, true, true);
  EXPECT_EQ(hidden->parent(), &fx.defaultLayer());
  EXPECT_EQ(shown->x(), 100);
  EXPECT_EQ(shown->y(), 200);
  EXPECT_EQ(shown->rotation(), 45);
  EXPECT_TRUE(shown->isLooping());
  RecordingPainter painter;
  fx.defaultLayer().draw(painter, Affine{}, 1);
  const auto rings = painter.ofKind(PaintCall::Kind::strokeCircle);
  ASSERT_EQ(rings.size(), 1u);  // only the visible marker
  EXPECT_FLOAT_EQ(rings[0].centre().x, 100);
  EXPECT_FLOAT_EQ(rings[0].centre().y, 200);
}

TEST(EffectsLayer, TheDefaultLayerGoesAboveWhatTheHostAlreadyHoldsAndMayGoFirst) {
  auto root = std::make_unique<Group>();
  Group* scenes = root->add<Group>();
  ParticleEffects fx(*root);
  ASSERT_EQ(root->numChildren(), 2u);
  EXPECT_EQ(root->child(0), scenes);
  EXPECT_EQ(root->child(1), &fx.defaultLayer());
  ParticleEmitter* e = fx.createEmitter("E", 0, 0, 0, false, false);
  EXPECT_EQ(e->parent(), root->child(1));

  root.reset();  // the tree goes before the facility, as it does when the engine shuts down
  EXPECT_EQ(fx.emitterCount(), 0u);
  fx.update(frame);
  fx.releaseAll();
  EXPECT_TRUE(fx.createEmitter("E", 0, 0, 0, false, false));  // into a layer of its own now
}

TEST_F(Effects, ParticlesAreDrawnWithTheirTypesPictureColourAndBlend) {
  ParticleParams dust;
  dust.image = "colored_stars-2.png";
  dust.imageSize = {128, 128};
  dust.scale = 0.25f;
  dust.blend = Blend::additive;
  dust.startColor = {10, 20, 30, 255};
  fx.createEmitter("E", 300, 512, 0, false, false);
  fx.createParticleType("T", dust);
  fx.attachParticleType("E", "T", 1, 1, 0);
  fx.startEmitter("E");
  frames(1);
  const auto images = drawnImages(fx.defaultLayer());
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].file, "colored_stars-2.png");
  EXPECT_EQ(images[0].blend, Blend::additive);
  EXPECT_EQ(images[0].color.r, 10);
  EXPECT_EQ(images[0].color.b, 30);
  EXPECT_FLOAT_EQ(images[0].centre().x, 300);
  EXPECT_FLOAT_EQ(images[0].centre().y, 512);
  // The box is the image size, scaled by the particle's scale: its right edge lies 16 points out.
  EXPECT_FLOAT_EQ(images[0].size.width, 128);
  EXPECT_NEAR(images[0].toContent.apply({64, 0}).x, 300 + 16, 1e-3);
}

TEST_F(Effects, AnEmitterPutIntoAGroupDrawsItsParticlesInThatGroupsStacking) {
  Group stars;
  fx.createEmitter("E1", 210, 35, 0, false, true);
  ParticleParams p;
  p.image = "dust.png";
  fx.createParticleType("FairyDust", p);
  fx.attachParticleType("E1", "FairyDust", 10, 99999, 0);
  ASSERT_EQ(fx.moveEmitterInto("E1", stars), fx.emitterObject("E1"));
  stars.add<Image>("star-1.png", 55.0f, 55.0f)->setPosition(210, 35);  // made after: lies above
  fx.startEmitter("E1");
  frames(10);

  EXPECT_EQ(fx.defaultLayer().numChildren(), 0u);
  const auto images = drawnImages(stars);
  ASSERT_GE(images.size(), 2u);
  EXPECT_EQ(images.front().file, "dust.png");
  EXPECT_EQ(images.back().file, "star-1.png");
  fx.releaseAll();  // before `stars` goes, as a scene's leaving does
}

TEST_F(Effects, ANewStartColourReachesOnlyParticlesBornAfterIt) {
  ParticleParams p = sparks();
  p.speed = 0;
  p.scaleOutSpeed = 0;  // every spark stays visible for the count
  p.removeOffScreen = false;
  fx.createEmitter("SparkEmitter1", 300, 512, 0, false, false);
  fx.createParticleType("Sparks1", p);
  fx.attachParticleType("SparkEmitter1", "Sparks1", 50, 100, 0);

  fx.setStartColor("Sparks1", 150, 151, 152);
  fx.startEmitter("SparkEmitter1");
  frames(3);
  fx.setStartColor("Sparks1", 153, 154, 155);
  fx.startEmitter("SparkEmitter1");
  frames(1);

  int old = 0, fresh = 0;
  for (const auto& c : drawnImages(fx.defaultLayer())) {
    if (c.color.r == 150 && c.color.g == 151 && c.color.b == 152) ++old;
    if (c.color.r == 153 && c.color.g == 154 && c.color.b == 155) ++fresh;
  }
  EXPECT_EQ(old, 5);
  EXPECT_EQ(fresh, 2);
  EXPECT_EQ(fx.particleType("Sparks1")->startColor.r, 153);
}

TEST_F(Effects, ParticlesOfTwoTypesOnOneEmitterKeepTheirOwnLivesAndLooks) {
  // Short-lived particles die among long-lived ones; the survivors must keep their own fields.
  ParticleParams shortLived;
  shortLived.image = "short.png";
  shortLived.lifeSpan = 200;
  shortLived.startColor = {255, 0, 0, 255};
  ParticleParams longLived;
  longLived.image = "long.png";
  longLived.lifeSpan = 1010;  // off the frame grid, so no death falls on a frame's edge
  longLived.startColor = {0, 0, 255, 255};
  fx.createEmitter("E", 300, 512, 0, false, false);
  fx.createParticleType("short", shortLived);
  fx.createParticleType("long", longLived);
  fx.attachParticleType("E", "short", 30, 300, 0);
  fx.attachParticleType("E", "long", 30, 300, 0);
  fx.startEmitter("E");
  frames(15);  // 500 ms: every short one has gone, every long one lives
  auto images = drawnImages(fx.defaultLayer());
  ASSERT_EQ(images.size(), 9u);
  for (const auto& c : images) {
    EXPECT_EQ(c.file, "long.png");
    EXPECT_EQ(c.color.b, 255);
  }
  frames(20);  // 1167 ms: those born from 167 ms on live
  EXPECT_EQ(fx.particleCount("E"), 4u);
  frames(4);
  EXPECT_EQ(fx.particleCount("E"), 0u);
}

TEST_F(Effects, AFollowingEmitterTakesTheObjectsPlaceAndTurnAndItsTrailStaysBehind) {
  Group level;
  level.setPosition(100, 50);
  auto* ball = level.add<Circle>(15.0f);
  ball->setPosition(200, 300);
  ball->setRotation(30);
  fx.createEmitter("E5", 300, 512, 0, false, false);
  ParticleParams trail;
  trail.speed = 0;
  fx.createParticleType("BallTrail", trail);
  fx.attachParticleType("E5", "BallTrail", 30, 2000, 0);  // one a frame
  fx.followObject("E5", ball, true, 0, 0, 0);
  fx.startEmitter("E5");

  for (int i = 0; i < 5; ++i) {
    ball->setX(ball->x() + 10);
    fx.update(frame);
  }
  ParticleEmitter* e5 = fx.emitterObject("E5");
  EXPECT_FLOAT_EQ(e5->x(), 100 + 250);  // content position: the emitter stands in the default layer
  EXPECT_FLOAT_EQ(e5->y(), 50 + 300);
  EXPECT_NEAR(e5->rotation(), 30, 1e-3);
  const auto& a = e5->particles();
  ASSERT_EQ(a.size(), 5u);
  float minX = 1e9, maxX = -1e9;
  for (std::size_t i = 0; i < a.size(); ++i) {
    minX = std::min(minX, a.x[i]);
    maxX = std::max(maxX, a.x[i]);
  }
  EXPECT_FLOAT_EQ(minX, 310);  // each puff where the ball was on its frame
  EXPECT_FLOAT_EQ(maxX, 350);
}

TEST_F(Effects, OffsetsAndTheRotationOffsetTurnWithTheObject) {
  Group hud;
  auto* star = hud.add<Image>("star-1.png", 55.0f, 55.0f);
  star->setPosition(210, 35);
  star->setRotation(90);
  fx.createEmitter("E1", 0, 0, 0, false, true);
  fx.moveEmitterInto("E1", hud);
  fx.followObject("E1", star, true, 15, 10, 0);
  fx.update(frame);
  ParticleEmitter* e1 = fx.emitterObject("E1");
  EXPECT_NEAR(e1->x(), 210, 1e-3);  // the x offset, turned 90 degrees, points down
  EXPECT_NEAR(e1->y(), 45, 1e-3);
  EXPECT_NEAR(e1->rotation(), 105, 1e-3);
  fx.releaseAll();
}

TEST_F(Effects, AnEmitterWhoseObjectGoesStaysWhereItWasLast) {
  auto level = std::make_unique<Group>();
  auto* ball = level->add<Circle>(15.0f);
  ball->setPosition(40, 60);
  fx.createEmitter("E5", 300, 512, 0, false, false);
  fx.followObject("E5", ball, true, 0, 0, 0);
  fx.update(frame);
  level.reset();
  fx.update(frame);
  EXPECT_FLOAT_EQ(fx.emitterObject("E5")->x(), 40);
  EXPECT_FLOAT_EQ(fx.emitterObject("E5")->y(), 60);
}

TEST_F(Effects, ReleaseEverythingLeavesNothingAndTheSameNamesCanBeMadeAgain) {
  Group stars;
  for (int round = 0; round < 2; ++round) {
    fx.createEmitter("SparkEmitter1", 300, 512, 0, false, false);
    fx.createEmitter("E1", 300, 512, 0, false, true);
    fx.createParticleType("Sparks1", sparks());
    fx.createParticleType("FairyDust", {});
    ASSERT_TRUE(fx.attachParticleType("SparkEmitter1", "Sparks1", 50, 100, 0)) << round;
    ASSERT_TRUE(fx.attachParticleType("E1", "FairyDust", 10, 99999, 0)) << round;
    fx.moveEmitterInto("E1", stars);
    fx.startEmitter("SparkEmitter1");
    fx.startEmitter("E1");
    frames(5);
    ASSERT_GT(fx.particleCount(), 0u);

    fx.stopEmitter("E1");
    fx.stopEmitter("SparkEmitter1");
    fx.releaseAll();
    EXPECT_EQ(fx.emitterCount(), 0u);
    EXPECT_EQ(fx.particleTypeCount(), 0u);
    EXPECT_EQ(fx.particleCount(), 0u);
    EXPECT_EQ(fx.defaultLayer().numChildren(), 0u);
    EXPECT_FALSE(fx.isEmitterActive("E1"));
    frames(3);  // nothing left to run
  }
  // The emitters the scene's group held stay there, empty, until the group goes.
  ASSERT_EQ(stars.numChildren(), 2u);
  RecordingPainter painter;
  stars.draw(painter, Affine{}, 1);
  EXPECT_TRUE(painter.calls.empty());
}

TEST_F(Effects, AnEmitterWhoseGroupWentIsGoneAndFreesItsName) {
  auto stars = std::make_unique<Group>();
  fx.createEmitter("E1", 0, 0, 0, false, true);
  fx.createParticleType("T", {});
  fx.attachParticleType("E1", "T", 10, 1000, 0);
  fx.moveEmitterInto("E1", *stars);
  fx.startEmitter("E1");
  frames(2);
  stars.reset();
  EXPECT_FALSE(fx.isEmitterActive("E1"));
  EXPECT_FALSE(fx.startEmitter("E1"));
  frames(2);
  EXPECT_EQ(fx.emitterCount(), 0u);
  EXPECT_TRUE(fx.createEmitter("E1", 0, 0, 0, false, true));
}

TEST_F(Effects, AWarmedUpFacilityAllocatesNoMoreParticleMemory) {
  fx.createEmitter("E1", 300, 40, 0, false, true);
  ParticleParams dust;
  dust.speed = 50;
  dust.speedVariation = 25;
  dust.directionSpread = 45;
  dust.weight = 0.2f;
  dust.removeOffScreen = true;
  dust.lifeSpan = 4000;
  fx.createParticleType("FairyDust", dust);
  fx.attachParticleType("E1", "FairyDust", 10, 99999, 0);
  fx.createEmitter("SparkEmitter1", 300, 512, 0, false, false);
  fx.createParticleType("Sparks1", sparks());
  fx.attachParticleType("SparkEmitter1", "Sparks1", 50, 100, 0);
  fx.startEmitter("E1");

  auto cycle = [&] {
    for (int burst = 0; burst < 20; ++burst) {
      fx.setStartColor("Sparks1", 150, static_cast<std::uint8_t>(150 + burst % 6), 155);
      fx.startEmitter("SparkEmitter1");
      frames(20);
    }
  };
  cycle();  // warm up
  const ParticleArrays& dustArrays = fx.emitterObject("E1")->particles();
  const ParticleArrays& sparkArrays = fx.emitterObject("SparkEmitter1")->particles();
  const std::size_t dustCapacity = dustArrays.capacity(), sparkCapacity = sparkArrays.capacity();
  const float* dustData = dustArrays.x.data();
  const float* sparkData = sparkArrays.x.data();
  for (int i = 0; i < 10; ++i) cycle();
  EXPECT_EQ(dustArrays.capacity(), dustCapacity);
  EXPECT_EQ(sparkArrays.capacity(), sparkCapacity);
  EXPECT_EQ(dustArrays.x.data(), dustData);
  EXPECT_EQ(sparkArrays.x.data(), sparkData);
  EXPECT_GT(dustArrays.size(), 20u);  // dust really piles up to its steady state
}

}  // namespace
}  // namespace tiltwick::engine
