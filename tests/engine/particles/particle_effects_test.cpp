// The facility's emitters and types and their handles: following, colour changes, drawing,
// release, memory.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/shapes.h"
#include "engine/particles/particle_effects.h"
#include "tests/engine/particles/running_emitter.h"
#include "tests/support/recording_painter.h"

namespace tiltwick::engine {
namespace {

using test_support::PaintCall;
using test_support::RecordingPainter;
using test_support::RunningEmitter;
using test_support::startEmitting;

constexpr double frame = 1000.0 / 30.0;

// A type with fading, shrinking and removal off screen all switched on, so a test that counts
// sparks has to turn off what would make them vanish early. The start colour's red of 100 is also
// checked by a test further down.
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
  // Draws the group untransformed and at full opacity, so recorded positions are in the group's
  // parent space. The calls come back in painting order, with the lowest picture first.
  std::vector<PaintCall> drawnImages(const Group& group) {
    RecordingPainter painter;
    group.draw(painter, Affine{}, 1);
    return painter.ofKind(PaintCall::Kind::image);
  }
  ParticleEffects fx;
};

TEST_F(Effects, NamesAreUniqueAndEmptyHandlesDoNothing) {
  // The handle is kept in a variable because it owns the emitter: dropped at once, it would free
  // the name and the duplicate below would be accepted.
  const EmitterHandle e1 = fx.createEmitter({.name = "E1", .position = {300, 512}, .looping = true});
  EXPECT_TRUE(e1);
  // The refusal gives back an empty handle, and dropping that must not take the first "E1" with
  // it, as the count at the end confirms.
  EXPECT_FALSE(fx.createEmitter({.name = "E1"}));
  EXPECT_FALSE(fx.createEmitter({.name = ""}));
  const ParticleTypeHandle dust = fx.createParticleType("FairyDust", {});
  EXPECT_TRUE(dust);
  EXPECT_FALSE(fx.createParticleType("FairyDust", {}));
  // From here on, calls go through handles that hold nothing or ask for names that were never
  // made. They must return false or null, or simply have no effect.
  EmitterHandle none;
  none.start();
  none.stop();
  EXPECT_FALSE(none.isActive());
  EXPECT_FALSE(fx.isEmitterActive("E9"));
  EXPECT_FALSE(ParticleTypeHandle{}.setStartColor(1, 2, 3));
  EXPECT_FALSE(none.follow(nullptr, {.alignRotation = true}));
  EXPECT_EQ(fx.emitterObject("E9"), nullptr);
  EXPECT_EQ(fx.emitterCount(), 1u);
  EXPECT_EQ(fx.particleTypeCount(), 1u);
}

TEST_F(Effects, AnEmitterStandsWhereItWasMadeInTheDefaultLayerWithItsMarkerAsAsked) {
  // Both handles stay alive for the whole test, since the raw pointers taken from them are good
  // only while the emitters exist.
  EmitterHandle hiddenHandle = fx.createEmitter({.name = "hidden", .position = {300, 512}});
  EmitterHandle shownHandle = fx.createEmitter(
      {.name = "shown", .position = {100, 200}, .rotation = 45, .looping = true, .markerVisible = true});
  const ParticleEmitter* hidden = hiddenHandle.object();
  const ParticleEmitter* shown = shownHandle.object();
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

// The order of children is the stacking order, so joining the host last puts the effects on top of
// its scenes.
TEST(EffectsLayer, TheDefaultLayerGoesAboveWhatTheHostAlreadyHoldsAndMayGoFirst) {
  auto root = std::make_unique<Group>();
  Group* scenes = root->add<Group>();
  ParticleEffects fx(*root);
  ASSERT_EQ(root->numChildren(), 2u);
  EXPECT_EQ(root->child(0), scenes);
  EXPECT_EQ(root->child(1), &fx.defaultLayer());
  EmitterHandle e = fx.createEmitter({.name = "E"});
  EXPECT_EQ(e.object()->parent(), root->child(1));

  // Left to the end of the test, the locals would go in the opposite order, with the facility
  // before the tree, so the tree is destroyed by hand here. The emitter inside the layer goes with
  // it, and the facility must notice both losses.
  root.reset();  // the tree goes before the facility, as it does when the engine shuts down
  EXPECT_EQ(fx.emitterCount(), 0u);
  fx.update(frame);
  fx.releaseAll();
  // The old "E" no longer holds the name, though its handle is still in scope.
  EXPECT_TRUE(fx.createEmitter({.name = "E"}));  // into a layer of its own now
}

TEST_F(Effects, ParticlesAreDrawnWithTheirTypesPictureColourAndBlend) {
  ParticleParams dust;
  dust.image = "colored_stars-2.png";
  dust.imageSize = {128, 128};
  dust.scale = 0.25f;
  dust.blend = Blend::additive;
  dust.startColor = {10, 20, 30, 255};
  // One a second for 1 ms leaves room only for the birth at 0 ms, hence exactly one picture.
  const RunningEmitter running = startEmitting(fx, dust, {.name = "E", .position = {300, 512}}, {1, 1, 0});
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
  EmitterHandle e1 = fx.createEmitter({.name = "E1", .position = {210, 35}, .looping = true});
  ParticleParams p;
  p.image = "dust.png";
  const ParticleTypeHandle dust = fx.createParticleType("FairyDust", p);
  e1.attach(dust, {10, 99999, 0});
  // The emitter becomes the group's first child, so its particles are painted before the star that
  // is added next. Moving it after the star would put the dust on top.
  ASSERT_TRUE(e1.moveInto(stars));
  stars.add<Image>("star-1.png", 55.0f, 55.0f)->setPosition(210, 35);  // made after: lies above
  e1.start();
  // 333 ms at 10 a second: births at 0, 100, 200 and 300 ms.
  frames(10);

  // The emitter was moved and left nothing behind in the default layer.
  EXPECT_EQ(fx.defaultLayer().numChildren(), 0u);
  const auto images = drawnImages(stars);
  ASSERT_GE(images.size(), 2u);
  EXPECT_EQ(images.front().file, "dust.png");
  EXPECT_EQ(images.back().file, "star-1.png");
  // The group is a local while the facility belongs to the fixture, so without this call the group
  // would be destroyed first.
  fx.releaseAll();  // before `stars` goes, as a scene's leaving does
}

// The colour is copied into a particle at its birth, so changing the type later must not repaint
// those already flying.
TEST_F(Effects, ANewStartColourReachesOnlyParticlesBornAfterIt) {
  ParticleParams p = sparks();
  // Together with the next lines, this keeps the sparks in place, at full size and exempt from
  // removal off screen. The 500 ms life outlasts the 133 ms of the test.
  p.speed = 0;
  p.scaleOutSpeed = 0;  // every spark stays visible for the count
  p.removeOffScreen = false;
  EmitterHandle emitter = fx.createEmitter({.name = "SparkEmitter1", .position = {300, 512}});
  ParticleTypeHandle type = fx.createParticleType("Sparks1", p);
  emitter.attach(type, {50, 100, 0});

  // The three channels differ by one so that a swapped pair would show up in the exact comparison
  // below.
  type.setStartColor(150, 151, 152);
  emitter.start();
  // 100 ms: the whole first burst of five is born in the first colour.
  frames(3);
  type.setStartColor(153, 154, 155);
  emitter.start();
  // One frame of the second burst gives the births at 0 and 20 ms, which are the two counted as
  // fresh.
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
  // Births run from 0 to 267 ms, so the last short-lived one is gone by 467 ms, before the check
  // at 500 ms.
  shortLived.lifeSpan = 200;
  shortLived.startColor = {255, 0, 0, 255};
  ParticleParams longLived;
  longLived.image = "long.png";
  longLived.lifeSpan = 1010;  // off the frame grid, so no death falls on a frame's edge
  longLived.startColor = {0, 0, 255, 255};
  EmitterHandle e = fx.createEmitter({.name = "E", .position = {300, 512}});
  const ParticleTypeHandle shortType = fx.createParticleType("short", shortLived);
  const ParticleTypeHandle longType = fx.createParticleType("long", longLived);
  // 30 a second for 300 ms is nine particles for each attachment, one on each frame, so the two
  // kinds are born side by side.
  e.attach(shortType, {30, 300, 0});
  e.attach(longType, {30, 300, 0});
  e.start();
  frames(15);  // 500 ms: every short one has gone, every long one lives
  auto images = drawnImages(fx.defaultLayer());
  // Nine pictures, all of the long-lived kind: removing a neighbour must not swap file or colour
  // between particles.
  ASSERT_EQ(images.size(), 9u);
  for (const auto& c : images) {
    EXPECT_EQ(c.file, "long.png");
    EXPECT_EQ(c.color.b, 255);
  }
  frames(20);  // 1167 ms: those born from 167 ms on live
  // Those born at 0, 33, 67, 100 and 133 ms have passed their 1010 ms; the four from 167 to 267 ms
  // remain.
  EXPECT_EQ(fx.particleCount("E"), 4u);
  // 1300 ms, past the last death at about 1277 ms.
  frames(4);
  EXPECT_EQ(fx.particleCount("E"), 0u);
}

// The ball sits in a group shifted by (100, 50) while the emitter stays in the default layer, so
// following has to convert between the two spaces.
TEST_F(Effects, AFollowingEmitterTakesTheObjectsPlaceAndTurnAndItsTrailStaysBehind) {
  Group level;
  level.setPosition(100, 50);
  auto* ball = level.add<Circle>(15.0f);
  ball->setPosition(200, 300);
  ball->setRotation(30);
  EmitterHandle handle = fx.createEmitter({.name = "E5", .position = {300, 512}});
  ParticleParams trail;
  // With no speed of their own, the puffs mark exactly where the emitter stood when each was born.
  trail.speed = 0;
  const ParticleTypeHandle type = fx.createParticleType("BallTrail", trail);
  handle.attach(type, {30, 2000, 0});  // one a frame
  handle.follow(ball, {.alignRotation = true});
  handle.start();

  for (int i = 0; i < 5; ++i) {
    // The ball moves before the update, so the first puff belongs at the ball's new place: 100 +
    // 210 = 310.
    ball->setX(ball->x() + 10);
    fx.update(frame);
  }
  const ParticleEmitter* e5 = fx.emitterObject("E5");
  EXPECT_FLOAT_EQ(e5->x(), 100 + 250);  // content position: the emitter stands in the default layer
  EXPECT_FLOAT_EQ(e5->y(), 50 + 300);
  EXPECT_NEAR(e5->rotation(), 30, 1e-3);
  const auto& a = e5->particles();
  ASSERT_EQ(a.size(), 5u);
  // Taking the extremes avoids relying on the order in which the arrays hold their particles.
  float minX = 1e9, maxX = -1e9;
  for (std::size_t i = 0; i < a.size(); ++i) {
    minX = std::min(minX, a.x[i]);
    maxX = std::max(maxX, a.x[i]);
  }
  // If the emitter emitted first and followed after, its first puff would still lie at the 300 it
  // was created with.
  EXPECT_FLOAT_EQ(minX, 310);  // each puff where the ball was on its frame
  EXPECT_FLOAT_EQ(maxX, 350);
}

TEST_F(Effects, OffsetsAndTheRotationOffsetTurnWithTheObject) {
  Group hud;
  auto* star = hud.add<Image>("star-1.png", 55.0f, 55.0f);
  star->setPosition(210, 35);
  star->setRotation(90);
  EmitterHandle handle = fx.createEmitter({.name = "E1", .looping = true});
  handle.moveInto(hud);
  handle.follow(star, {.alignRotation = true, .rotationOffset = 15, .offset = {10, 0}});
  // The emitter was never started: following happens on each update, whether or not it is
  // emitting.
  fx.update(frame);
  const ParticleEmitter* e1 = fx.emitterObject("E1");
  // An offset of (10, 0) turned by 90 degrees becomes (0, 10), so y is 35 + 10 = 45. The angle is
  // the star's 90 plus the extra 15.
  EXPECT_NEAR(e1->x(), 210, 1e-3);  // the x offset, turned 90 degrees, points down
  EXPECT_NEAR(e1->y(), 45, 1e-3);
  EXPECT_NEAR(e1->rotation(), 105, 1e-3);
  fx.releaseAll();
}

TEST_F(Effects, AnEmitterWhoseObjectGoesStaysWhereItWasLast) {
  auto level = std::make_unique<Group>();
  auto* ball = level->add<Circle>(15.0f);
  ball->setPosition(40, 60);
  EmitterHandle e5 = fx.createEmitter({.name = "E5", .position = {300, 512}});
  e5.follow(ball, {.alignRotation = true});
  // The emitter takes up the ball's place here, so the values checked at the end differ from the
  // (300, 512) it was created with.
  fx.update(frame);
  // Destroys the ball along with its group. The next update must see that the ball is gone and not
  // read through the old pointer.
  level.reset();
  fx.update(frame);
  EXPECT_FLOAT_EQ(fx.emitterObject("E5")->x(), 40);
  EXPECT_FLOAT_EQ(fx.emitterObject("E5")->y(), 60);
}

TEST_F(Effects, ReleaseEverythingLeavesNothingAndTheSameNamesCanBeMadeAgain) {
  Group stars;
  // The second round fails at its first creation if the first round leaves a name taken.
  for (int round = 0; round < 2; ++round) {
    EmitterHandle spark = fx.createEmitter({.name = "SparkEmitter1", .position = {300, 512}});
    EmitterHandle e1 = fx.createEmitter({.name = "E1", .position = {300, 512}, .looping = true});
    const ParticleTypeHandle sparkType = fx.createParticleType("Sparks1", sparks());
    const ParticleTypeHandle dust = fx.createParticleType("FairyDust", {});
    ASSERT_TRUE(spark.attach(sparkType, {50, 100, 0})) << round;
    ASSERT_TRUE(e1.attach(dust, {10, 99999, 0})) << round;
    // Only "E1" moves into the group; the spark emitter stays in the default layer, so release is
    // tried on both kinds of place.
    e1.moveInto(stars);
    spark.start();
    e1.start();
    frames(5);
    ASSERT_GT(fx.particleCount(), 0u);

    e1.stop();
    spark.stop();
    // The handles are still in scope, so it is this call, and not their destruction, that empties
    // the facility.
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
  EmitterHandle e1 = fx.createEmitter({.name = "E1", .looping = true});
  const ParticleTypeHandle type = fx.createParticleType("T", {});
  e1.attach(type, {10, 1000, 0});
  e1.moveInto(*stars);
  e1.start();
  frames(2);
  // The group owns the emitter object by now, so destroying it takes a running emitter from under
  // both its handle and the facility.
  stars.reset();
  EXPECT_FALSE(fx.isEmitterActive("E1"));
  // Starting through the orphaned handle has to do nothing: the object it referred to no longer
  // exists.
  e1.start();
  EXPECT_FALSE(e1.isActive());
  frames(2);
  EXPECT_EQ(fx.emitterCount(), 0u);
  // The new emitter gets the name although the old handle is still around.
  EXPECT_TRUE(fx.createEmitter({.name = "E1", .looping = true}));
}

// Every way a handle lets go of its emitter: dropped, reset, assigned over. What it owned goes
// at once, object and particles with it, and its name is free again; a moved handle keeps it.
TEST_F(Effects, AnEmitterGoesWithTheHandleThatOwnsIt) {
  Group stars;
  const ParticleTypeHandle type = fx.createParticleType("T", {});
  // Builds an emitter that is already running and passes its ownership to the caller. Looping
  // keeps it active however many frames a test runs.
  auto running = [&](const char* name, bool intoStars) {
    EmitterHandle handle = fx.createEmitter({.name = name, .looping = true});
    handle.attach(type, {30, 1000, 0});
    if (intoStars) handle.moveInto(stars);
    handle.start();
    return handle;
  };
  struct Case {
    const char* how;
    // A plain function pointer is enough because none of the lambdas below captures anything.
    void (*letGo)(EmitterHandle&);
  };
  const Case cases[] = {
      {"dropped", [](EmitterHandle& h) { EmitterHandle dropped = std::move(h); }},
      {"reset", [](EmitterHandle& h) { h.reset(); }},
      {"assigned over", [](EmitterHandle& h) { h = EmitterHandle{}; }},
  };
  for (const Case& c : cases) {
    // Each way is tried in both places because a scene's group owns its emitter as a child, and
    // the handle has to take it out of there too.
    for (bool intoStars : {false, true}) {
      SCOPED_TRACE(std::string(c.how) + (intoStars ? " in a scene's group" : " in the default layer"));
      EmitterHandle handle = running("E", intoStars);
      frames(3);
      ASSERT_GT(fx.particleCount("E"), 0u);
      c.letGo(handle);
      // Holds for the moved-from handle of the first case just as for the ones that were reset.
      EXPECT_FALSE(handle);
      EXPECT_EQ(fx.emitterCount(), 0u);
      EXPECT_EQ(fx.particleCount(), 0u);
      EXPECT_EQ(fx.defaultLayer().numChildren() + stars.numChildren(), 0u);
      // An update right after the loss must not reach the emitter that has gone.
      frames(1);
      // The temporary handle dies with this statement, which leaves the name free for the next
      // pass.
      EXPECT_TRUE(fx.createEmitter({.name = "E"}));  // made and dropped again at once
    }
  }
  EmitterHandle first = running("E", false);
  EmitterHandle moved = std::move(first);
  // Exactly one handle owns an emitter. The emptied one is destroyed later without stopping what
  // it handed over.
  EXPECT_FALSE(first);
  EXPECT_TRUE(moved.isActive());
  frames(1);
  EXPECT_GT(moved.particleCount(), 0u);
}

// A handle stands for the one object it was given and not for a name, so an old handle has to stay
// dead even when its name is in use again.
TEST_F(Effects, AHandleOutlivedByItsEmitterNeverReachesALaterOneOfTheSameName) {
  EmitterHandle old = fx.createEmitter({.name = "SparkEmitter1"});
  ParticleTypeHandle oldType = fx.createParticleType("Sparks1", sparks());
  fx.releaseAll();  // someone else empties the facility
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldType);

  EmitterHandle later = fx.createEmitter({.name = "SparkEmitter1", .position = {10, 20}});
  ParticleTypeHandle laterType = fx.createParticleType("Sparks1", sparks());
  ASSERT_TRUE(later.attach(laterType, {50, 100, 0}));
  // The old handles now try to start, recolour and follow. The three checks that come next show
  // that the newer emitter stays idle and the newer type keeps the red of 100 set by sparks().
  old.start();
  EXPECT_FALSE(oldType.setStartColor(1, 2, 3));
  EXPECT_FALSE(old.follow(nullptr));
  EXPECT_FALSE(later.isActive());
  EXPECT_EQ(fx.particleType("Sparks1")->startColor.r, 100);
  // Resetting a stale handle must not delete its namesake, hence the counts of one below.
  old.reset();
  oldType.reset();
  EXPECT_EQ(fx.emitterCount(), 1u);
  EXPECT_EQ(fx.particleTypeCount(), 1u);
  EXPECT_EQ(later.object()->x(), 10);
}

TEST(EffectsHandles, HandlesThatOutliveTheFacilityHoldNothing) {
  // Declared outside the inner block so that they are destroyed after the facility, the reverse of
  // the usual order.
  EmitterHandle emitter;
  ParticleTypeHandle type;
  {
    ParticleEffects fx;
    emitter = fx.createEmitter({.name = "E"});
    type = fx.createParticleType("T", {});
    ASSERT_TRUE(emitter.attach(type, {10, 100, 0}));
  }
  EXPECT_FALSE(emitter);
  EXPECT_FALSE(type);
  emitter.start();
  EXPECT_EQ(emitter.particleCount(), 0u);
  // Letting go must not call back into the facility, which no longer exists.
  emitter.reset();
  type.reset();
}

// The handle governs the type's name and its place in the facility, while an attachment goes on
// using the type it was given.
TEST_F(Effects, AnEmitterKeepsEmittingATypeWhoseHandleWentFirst) {
  EmitterHandle e = fx.createEmitter({.name = "E"});
  ParticleParams p;
  p.image = "dust.png";
  ParticleTypeHandle type = fx.createParticleType("T", p);
  e.attach(type, {30, 1000, 0});
  e.start();
  frames(2);
  type.reset();
  EXPECT_EQ(fx.particleType("T"), nullptr);
  // This temporary is a different type under the same name; the emitter must not pick it up.
  EXPECT_TRUE(fx.createParticleType("T", {}));  // the name is free again
  frames(3);
  const auto images = drawnImages(fx.defaultLayer());
  // Comparing with the live count shows that each particle is drawn, both those born before the
  // handle went and those born after.
  ASSERT_EQ(images.size(), e.particleCount());
  for (const auto& c : images) EXPECT_EQ(c.file, "dust.png");
}

// Once the arrays have grown to their working size, births have to reuse the room that deaths
// leave, so steady play causes no allocations in them.
TEST_F(Effects, AWarmedUpFacilityAllocatesNoMoreParticleMemory) {
  EmitterHandle e1 = fx.createEmitter({.name = "E1", .position = {300, 40}, .looping = true});
  ParticleParams dust;
  dust.speed = 50;
  dust.speedVariation = 25;
  dust.directionSpread = 45;
  dust.weight = 0.2f;
  dust.removeOffScreen = true;
  dust.lifeSpan = 4000;
  const ParticleTypeHandle dustType = fx.createParticleType("FairyDust", dust);
  e1.attach(dustType, {10, 99999, 0});
  EmitterHandle spark = fx.createEmitter({.name = "SparkEmitter1", .position = {300, 512}});
  ParticleTypeHandle sparkType = fx.createParticleType("Sparks1", sparks());
  spark.attach(sparkType, {50, 100, 0});
  e1.start();

  // One cycle is 20 bursts of 20 frames, about 13 seconds. A burst lasts 100 ms and its sparks 500
  // ms, so the 667 ms between starts let the sparks die out before the next burst.
  auto cycle = [&] {
    for (int burst = 0; burst < 20; ++burst) {
      sparkType.setStartColor(150, static_cast<std::uint8_t>(150 + burst % 6), 155);
      spark.start();
      frames(20);
    }
  };
  // The dust sets the length of the warm-up: at 10 a second with a life of 4 seconds it levels off
  // at no more than about 40 particles, which one cycle reaches with time to spare.
  cycle();  // warm up
  const ParticleArrays& dustArrays = fx.emitterObject("E1")->particles();
  const ParticleArrays& sparkArrays = fx.emitterObject("SparkEmitter1")->particles();
  const std::size_t dustCapacity = dustArrays.capacity(), sparkCapacity = sparkArrays.capacity();
  // The data pointers are kept beside the capacities because an array could be allocated anew at
  // the same capacity, and only a changed address would show it.
  const float* dustData = dustArrays.x.data();
  const float* sparkData = sparkArrays.x.data();
  for (int i = 0; i < 10; ++i) cycle();
  EXPECT_EQ(dustArrays.capacity(), dustCapacity);
  EXPECT_EQ(sparkArrays.capacity(), sparkCapacity);
  EXPECT_EQ(dustArrays.x.data(), dustData);
  EXPECT_EQ(sparkArrays.x.data(), sparkData);
  // Guards against an empty pass: with hardly any dust alive, the capacity would stay the same
  // whatever the arrays did.
  EXPECT_GT(dustArrays.size(), 20u);  // dust really piles up to its steady state
}

}  // namespace
}  // namespace tiltwick::engine
