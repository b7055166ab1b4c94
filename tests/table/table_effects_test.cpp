/*
 * Exercises TableEffects against a real ParticleEffects: spark bursts on block hits, the ball's
 * smoke trail and the dust on the result stars. One fixture steps the particle facility by hand in
 * 30 Hz frames and reads emitters, types and particles back by name; the other renders through the
 * headless engine and samples pixels. TableEffects makes its emitters when it is constructed and
 * gives them up on release or destruction. Since successive tables reuse the same names in one
 * facility, several tests check that an old table's late calls leave the next table's emitters
 * alone.
 */
#include "table/table_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/render/offscreen_target.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

using engine::Color;
using engine::DisplayObject;
using engine::Group;
using engine::ParticleEffects;
using engine::physics::Contact;
using engine::physics::ContactPhase;

// One frame at 30 frames a second, about 33.3 ms; the frame counts in the tests below are worked
// out from it.
constexpr double kFrameMs = 1000.0 / 30.0;

std::vector<std::string_view> allEmitterNames() {
  std::vector<std::string_view> names(kSparkEmitterNames.begin(), kSparkEmitterNames.end());
  names.insert(names.end(), kStarDustEmitterNames.begin(), kStarDustEmitterNames.end());
  names.push_back(kTrailEmitterName);
  return names;
}

// The result is a set, so tests can compare it with the expected emitters without caring about
// order.
std::set<std::string_view> activeEmitters(const ParticleEffects& particles) {
  std::set<std::string_view> active;
  for (std::string_view name : allEmitterNames())
    if (particles.isEmitterActive(name)) active.insert(name);
  return active;
}

// Only the phase varies between calls; both body pointers are null, so this contact is of use only
// to a handler that does not need the bodies.
Contact trailStopContact(ContactPhase phase) { return Contact{phase, nullptr, nullptr, "ball", {}}; }

// A table's star group with the dust emitters in it and the four stars added after them, as the
// entry builds them.
class TableEffectsTest : public ::testing::Test {
 protected:
  // The order matters: constructing the effects puts the dust emitters into the star group, the
  // stars are added after them, and only then can followStars be given the stars to follow. The
  // stars stand at x 210, 270, 330 and 390.
  TableEffectsTest() {
    particles.seed(7);
    effects = std::make_unique<TableEffects>(particles, starGroup);
    for (int i = 0; i < 4; ++i) {
      stars[static_cast<std::size_t>(i)] = starGroup.add<engine::Image>("star-1.png", 55, 55);
      stars[static_cast<std::size_t>(i)]->setPosition(210.0f + 60.0f * static_cast<float>(i), 35);
    }
    effects->followStars(stars);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) particles.update(kFrameMs);
  }
  std::vector<std::string> starGroupOrder() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < starGroup.numChildren(); ++i) names.push_back(starGroup.child(i)->name);
    return names;
  }

  // The group and the particle facility are declared before the effects so that they are destroyed
  // after them; the effects still use both while they clean up.
  Group starGroup;
  ParticleEffects particles;
  std::unique_ptr<TableEffects> effects;
  std::array<DisplayObject*, 4> stars{};
};

struct EmitterRow {
  std::string_view emitter, type;
  bool looping;
  double rate, durationMs, delayMs;
};

// The eight types are six separate spark types, one FairyDust shared by the four dust emitters,
// and BallTrail. Attached types are compared with what particleType returns, so an emitter with
// the wrong type fails even if its rate and times match.
TEST_F(TableEffectsTest, EntryMakesElevenIdleEmittersEachWithItsOneTypeAttached) {
  const std::vector<EmitterRow> rows{
      {"SparkEmitter1", "Sparks1", false, 50, 100, 0}, {"SparkEmitter2", "Sparks2", false, 50, 100, 0},
      {"SparkEmitter3", "Sparks3", false, 50, 100, 0}, {"SparkEmitter4", "Sparks4", false, 50, 100, 0},
      {"SparkEmitter5", "Sparks5", false, 50, 100, 0}, {"SparkEmitter6", "Sparks6", false, 50, 100, 0},
      {"E1", "FairyDust", true, 10, 99999, 0},         {"E2", "FairyDust", true, 10, 99999, 0},
      {"E3", "FairyDust", true, 10, 99999, 0},         {"E4", "FairyDust", true, 10, 99999, 0},
      {"E5", "BallTrail", false, 10, 2000, 100},
  };
  EXPECT_EQ(particles.emitterCount(), 11u);
  EXPECT_EQ(particles.particleTypeCount(), 8u);
  for (const EmitterRow& row : rows) {
    SCOPED_TRACE(std::string(row.emitter));
    const engine::ParticleEmitter* emitter = particles.emitterObject(row.emitter);
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_FALSE(emitter->isMarkerVisible());
    EXPECT_EQ(emitter->isLooping(), row.looping);
    ASSERT_EQ(emitter->attachments().size(), 1u);
    const auto& attached = emitter->attachments().front();
    EXPECT_EQ(attached.type, particles.particleType(row.type));
    EXPECT_EQ(attached.ratePerSecond, row.rate);
    EXPECT_EQ(attached.durationMs, row.durationMs);
    EXPECT_EQ(attached.delayMs, row.delayMs);
  }
  // The six spark types are separate sets, so recolouring one leaves the others alone.
  EXPECT_NE(particles.particleType("Sparks1"), particles.particleType("Sparks2"));
  // Sparks and trail are drawn in the facility's default layer; the dust emitters live in the star
  // group instead, as the next test shows.
  EXPECT_EQ(particles.emitterObject("SparkEmitter1")->parent(), &particles.defaultLayer());
  EXPECT_EQ(particles.emitterObject("E5")->parent(), &particles.defaultLayer());
}

// Child 0 is the bottom of the group. Only the first star is given a name, so the other three
// appear as empty strings. The dust takes the stars' positions during a particle update, hence the
// single frame before comparing.
TEST_F(TableEffectsTest, TheDustLiesBeneathTheStarsAndFollowsThem) {
  stars[0]->name = "star1";
  EXPECT_EQ(starGroupOrder(), (std::vector<std::string>{"E1", "E2", "E3", "E4", "star1", "", "", ""}));
  frames(1);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto* dust = particles.emitterObject(kStarDustEmitterNames[i]);
    EXPECT_EQ(dust->x(), stars[i]->x());
    EXPECT_EQ(dust->y(), stars[i]->y());
  }
}

// Construction must insert the dust below whatever the group already holds rather than just append
// it.
TEST(TableEffectsStacking, DustGoesToTheBottomOfAGroupThatAlreadyHoldsSomething) {
  Group starGroup;
  starGroup.add<engine::Rect>(10.0f, 10.0f)->name = "early";
  ParticleEffects particles;
  TableEffects effects(particles, starGroup);
  ASSERT_EQ(starGroup.numChildren(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(starGroup.child(i)->name, kStarDustEmitterNames[i]);
  EXPECT_EQ(starGroup.child(4)->name, "early");
}

// burstAt returns the number of the emitter it used, while sparkEmitterIndex gives the one the
// next hit will use. After the seventh hit wraps round to 1, stopping the dust must not reset the
// turn: the next burst uses 2 and the index moves on to 3.
TEST_F(TableEffectsTest, BlockHitsTakeTheSixSparkEmittersInTurnAcrossEditLevel) {
  std::vector<int> used;
  for (int hit = 0; hit < 7; ++hit) used.push_back(effects->burstAt(100, 100, {150, 150, 150, 255}));
  EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
  EXPECT_TRUE(particles.isEmitterActive("SparkEmitter1"));
  EXPECT_TRUE(particles.isEmitterActive("SparkEmitter6"));

  effects->stopStarDust();  // EDIT LEVEL goes on with the next emitter in turn
  EXPECT_EQ(effects->burstAt(100, 100, {150, 150, 150, 255}), 2);
  EXPECT_EQ(effects->sparkEmitterIndex(), 3);
}

// Each spark emitter has its own type, so the second hit's colour must not reach sparks of the
// first, even though both bursts emit during the same frames.
TEST_F(TableEffectsTest, TwoQuickHitsBurstAtTheirOwnBlocksInTheirOwnColours) {
  const Color first{150, 151, 152, 255}, second{155, 154, 153, 255};
  effects->burstAt(120, 200, first);
  effects->burstAt(420, 640, second);
  frames(4);  // past the 100 ms of emission

  struct Burst {
    std::string_view emitter;
    float x, y;
    Color colour;
  };
  for (const Burst& b : {Burst{"SparkEmitter1", 120, 200, first}, Burst{"SparkEmitter2", 420, 640, second}}) {
    SCOPED_TRACE(std::string(b.emitter));
    const auto* emitter = particles.emitterObject(b.emitter);
    EXPECT_FALSE(emitter->isActive());
    const auto& sparks = emitter->particles();
    ASSERT_EQ(sparks.size(), 5u);  // 50 a second for 100 ms
    for (std::size_t i = 0; i < sparks.size(); ++i) {
      EXPECT_EQ(sparks.color[i].r, b.colour.r);
      EXPECT_EQ(sparks.color[i].g, b.colour.g);
      EXPECT_EQ(sparks.color[i].b, b.colour.b);
      // The limit comes to 63 points, while the two blocks lie about 532 points apart, so a spark
      // from one burst cannot pass as part of the other.
      EXPECT_LT(std::hypot(sparks.x[i] - b.x, sparks.y[i] - b.y), 450.0f * 0.14f);
    }
  }
  // The seventh hit recolours Sparks1 and no other.
  for (int hit = 0; hit < 4; ++hit) effects->burstAt(0, 0, second);  // emitters 3 to 6
  effects->burstAt(0, 0, {10, 20, 30, 255});
  // The two earlier hits used emitters 1 and 2 and the next four used 3 to 6, so this hit is back
  // at 1. Sparks2 must still have the blue 153 of the second hit.
  EXPECT_EQ(particles.particleType("Sparks1")->startColor.b, 30);
  EXPECT_EQ(particles.particleType("Sparks2")->startColor.b, second.b);
}

// The threshold is strict: exactly 800 starts nothing, 800.01 does.
TEST_F(TableEffectsTest, TheTrailStartsOnlyAbove800AndIsNotRestartedWhileItRuns) {
  effects->updateFrame(800, false);
  EXPECT_FALSE(particles.isEmitterActive("E5"));
  effects->updateFrame(800.01f, false);
  EXPECT_TRUE(particles.isEmitterActive("E5"));

  // Were every fast frame to start it afresh, its 100 ms delay would never pass.
  for (int i = 0; i < 10; ++i) {
    frames(1);
    effects->updateFrame(1500, false);
  }
  // Ten frames are about 333 ms, well past the 100 ms delay, so smoke must be out by now if the
  // trail ran undisturbed.
  EXPECT_GT(particles.particleCount("E5"), 0u);

  // Left alone it ends by itself after its delay and emission, and the next fast frame starts it.
  int framesToEnd = 10;
  // The count starts at 10 for the frames already run above. The limit of 100 keeps a trail that
  // never ends from hanging the test.
  while (particles.isEmitterActive("E5") && framesToEnd < 100) {
    frames(1);
    ++framesToEnd;
  }
  // 100 ms of delay plus 2000 ms of emission make 2100 ms, or 63 frames; one frame of tolerance
  // allows for where the end falls within a frame.
  EXPECT_NEAR(framesToEnd * kFrameMs, 2100, kFrameMs);
  effects->updateFrame(801, false);
  EXPECT_TRUE(particles.isEmitterActive("E5"));
}

// An ended contact is ignored, so a ball leaving the sensor does not cut off a trail.
TEST_F(TableEffectsTest, ATrailStopSensorStopsTheTrailOnABeganContactOnly) {
  effects->updateTrail(1000);
  effects->stopBallTrail(trailStopContact(ContactPhase::ended));
  EXPECT_TRUE(particles.isEmitterActive("E5"));
  effects->stopBallTrail(trailStopContact(ContactPhase::began));
  EXPECT_FALSE(particles.isEmitterActive("E5"));
  effects->updateFrame(1000, false);  // still fast: the next frame starts it again
  EXPECT_TRUE(particles.isEmitterActive("E5"));
}

// Results 1 to 4 light 5 minus the result stars, counted from the first: result 3 gives two, E1
// and E2. Values outside that range start nothing.
TEST_F(TableEffectsTest, StarDustStartsOnExactlyTheStarsTheResultLights) {
  struct Case {
    int result;
    std::set<std::string_view> started;
  };
  const std::vector<Case> cases{
      {1, {"E1", "E2", "E3", "E4"}}, {2, {"E1", "E2", "E3"}}, {3, {"E1", "E2"}}, {4, {"E1"}},
      {0, {}}, {5, {}}, {-1, {}}, {6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    effects->startStarDust(c.result);
    EXPECT_EQ(activeEmitters(particles), c.started);
    // Stopping between cases keeps one result's dust from counting towards the next.
    effects->stopStarDust();
    EXPECT_TRUE(activeEmitters(particles).empty());
  }
}

// The last child is drawn on top. With the flag false, "later" stays above the stars; with it
// true, the stars move to the end in their own order while the dust stays at the bottom.
TEST_F(TableEffectsTest, TheStarsAreRaisedOverTheGroupOnlyWhileTheNewBestBannerShows) {
  for (std::size_t i = 0; i < 4; ++i) stars[i]->name = "star" + std::to_string(i + 1);
  starGroup.add<engine::Rect>(10.0f, 10.0f)->name = "later";
  effects->updateFrame(0, false);
  EXPECT_EQ(starGroupOrder().back(), "later");
  effects->updateFrame(0, true);
  EXPECT_EQ(starGroupOrder(),
            (std::vector<std::string>{"E1", "E2", "E3", "E4", "later", "star1", "star2", "star3", "star4"}));
}

TEST_F(TableEffectsTest, TheLeaveStopsEverythingAndTheNextTableMakesItAllAgain) {
  effects->burstAt(300, 300, {150, 150, 150, 255});
  effects->updateTrail(1000);
  effects->startStarDust(1);
  frames(5);
  // Makes sure there are live particles, so that the zero counts after the release mean something.
  ASSERT_GT(particles.particleCount(), 0u);

  effects->release();
  EXPECT_TRUE(effects->isReleased());
  EXPECT_EQ(particles.emitterCount(), 0u);
  EXPECT_EQ(particles.particleTypeCount(), 0u);
  EXPECT_EQ(particles.particleCount(), 0u);
  EXPECT_TRUE(activeEmitters(particles).empty());

  // The next table is built on the same facility while the old effects object still exists, and it
  // starts its spark turn at 1 again.
  Group nextStarGroup;
  TableEffects next(particles, nextStarGroup);
  EXPECT_EQ(particles.emitterCount(), 11u);
  EXPECT_EQ(particles.particleTypeCount(), 8u);
  EXPECT_EQ(nextStarGroup.numChildren(), 4u);
  EXPECT_EQ(next.sparkEmitterIndex(), 1);

  // A late timer of the table that left reaches none of the next table's emitters.
  EXPECT_EQ(effects->burstAt(300, 300, {1, 2, 3, 255}), 0);
  effects->startStarDust(1);
  effects->updateFrame(2000, true);
  effects->stopAll();
  effects->release();
  EXPECT_TRUE(activeEmitters(particles).empty());
  EXPECT_EQ(particles.emitterCount(), 11u);
  // The late burst asked for red 1; the next table's own 100 must still be there.
  EXPECT_EQ(particles.particleType("Sparks1")->startColor.r, 100);
}

// Here the facility is emptied directly, so the old effects object never had its own release
// called before a new table took over the same emitter names.
TEST_F(TableEffectsTest, CallsAfterTheFacilityWasReleasedElsewhereDoNothing) {
  particles.releaseAll();
  Group nextStarGroup;
  TableEffects next(particles, nextStarGroup);

  effects->burstAt(300, 300, {1, 2, 3, 255});
  effects->updateFrame(2000, true);
  effects->startStarDust(2);
  effects->followBall(*stars[0]);
  effects->release();  // must not release what the next table made
  EXPECT_TRUE(activeEmitters(particles).empty());
  EXPECT_EQ(particles.emitterCount(), 11u);
  EXPECT_EQ(particles.particleTypeCount(), 8u);
}

// Destruction alone must clean up like a release. The star group goes from eight children, four
// dust emitters and four stars, back to the four stars.
TEST_F(TableEffectsTest, EffectsDroppedWithoutTheLeaveTakeWhatTheyMadeWithThem) {
  effects->startStarDust(1);
  frames(3);
  effects.reset();
  EXPECT_EQ(particles.emitterCount(), 0u);
  EXPECT_EQ(particles.particleTypeCount(), 0u);
  EXPECT_EQ(starGroup.numChildren(), 4u);  // only the stars are left

  Group nextStarGroup;
  TableEffects next(particles, nextStarGroup);
  EXPECT_EQ(particles.emitterCount(), 11u);
  EXPECT_EQ(particles.particleTypeCount(), 8u);
}

// Headless pictures of a burst and of a trail, drawn in the engine's own particle layer above a
// dark table; TILTWICK_EFFECTS_SHOTS names a folder to keep copies in.
class EffectsPictureTest : public ::testing::Test {
 protected:
  // The backdrop covers the 600 by 1024 content area. Its colour channels add up to 18 + 26 + 44 =
  // 88, the level the brightness limits in the tests below have to be read against.
  EffectsPictureTest() {
    auto* backdrop = h.engine().gameLayer().add<engine::Rect>(600.0f, 1024.0f);
    backdrop->setPosition(300, 512);
    backdrop->fill = {18, 26, 44, 255};
    starGroup = h.engine().gameLayer().add<Group>();
    effects = std::make_unique<TableEffects>(h.engine().particles(), *starGroup);
  }
  ~EffectsPictureTest() override { effects->release(); }

  // The copy is made only when the environment variable is set. The folder must already exist,
  // because this form of copy_file throws on failure.
  std::filesystem::path shoot(const std::string& name) {
    const auto file = h.documents() / name;
    EXPECT_TRUE(h.screenshot(file));
    if (const char* keep = std::getenv("TILTWICK_EFFECTS_SHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    return file;
  }
  // The brightest pixel in a box of content points.
  int brightestIn(float left, float top, float right, float bottom) {
    // The cast to a reference throws std::bad_cast if the engine does not render offscreen.
    auto& target = dynamic_cast<engine::OffscreenTarget&>(h.engine().renderTarget());
    int best = 0;
    // The added 84 and 56 turn content points into target pixels, and the step of 2 reads every
    // other pixel each way. The box from (200, 300) to (400, 500) reads x 284 to 482 and y 356 to
    // 554. Nothing clamps the box, so callers must keep it within the target.
    for (int y = static_cast<int>(top) + 56; y < static_cast<int>(bottom) + 56; y += 2)
      for (int x = static_cast<int>(left) + 84; x < static_cast<int>(right) + 84; x += 2) {
        const Color c = target.readPixel(x, y);
        // Brightness is the plain sum of the three channels, 0 to 765, which is why the limits are
        // written as 3 times a channel level.
        best = std::max(best, c.r + c.g + c.b);
      }
    return best;
  }

  // The harness is declared first so that it outlives the effects, which use its engine; the fixed
  // seed makes the random particles repeatable.
  testing::Harness h{{}, [](engine::EngineConfig& config) { config.seed = 11; }};
  Group* starGroup = nullptr;
  std::unique_ptr<TableEffects> effects;
};

TEST_F(EffectsPictureTest, ASparkBurstFliesOutAroundTheBlock) {
  auto* block = h.engine().gameLayer().add<engine::Image>("block12.png", 39, 39);
  block->setPosition(300, 400);
  effects->burstAt(300, 400, {153, 151, 155, 255});
  block->removeSelf();  // knocked out, as the hit does right after the burst
  h.step(3);  // the emission's 100 ms: all five sparks are out and still bright
  shoot("spark_burst.png");
  // The box around the block must exceed 180, well above the backdrop's 88, while the far corner
  // must stay below 150, so a picture that is bright all over fails.
  EXPECT_GT(brightestIn(200, 300, 400, 500), 3 * 60);
  EXPECT_LT(brightestIn(0, 800, 100, 900), 3 * 50);
  EXPECT_TRUE(h.missingAssets().empty());
}

TEST_F(EffectsPictureTest, ATrailOfSmokeStaysBehindAFastBall) {
  auto* ball = h.engine().gameLayer().add<engine::Image>("ball-1.png", 44, 44);
  ball->setPosition(120, 900);
  effects->followBall(*ball);
  const float perFrame = 36;  // 1080 points per second, up and to the right
  for (int i = 0; i < 20; ++i) {
    // 36 points a frame is 1080 a second, above the 800 that starts the trail.
    effects->updateFrame(perFrame * 30, false);
    h.step();
    // The factors 0.6 and 0.8 keep the step 36 points long: 21.6 to the right and 28.8 up. After
    // 20 frames the ball is near (552, 324), so the box sampled below spans about x 352 to 512 and
    // y 364 to 624, along the path it took.
    ball->setPosition(ball->x() + perFrame * 0.6f, ball->y() - perFrame * 0.8f);
  }
  shoot("ball_trail.png");
  // Twenty frames are about 667 ms; less the 100 ms delay, at 10 particles a second, that leaves
  // room for about five.
  EXPECT_GT(h.engine().particles().particleCount("E5"), 2u);
  // The smoke lies behind the ball, not on ahead of it.
  EXPECT_GT(brightestIn(ball->x() - 200, ball->y() + 40, ball->x() - 40, ball->y() + 300), 3 * 80);
  EXPECT_TRUE(h.missingAssets().empty());
}

}  // namespace
}  // namespace tiltwick::table
