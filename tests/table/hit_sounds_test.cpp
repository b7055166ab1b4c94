#include "table/hit_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

struct SpeedCase {
  float speed;
  std::optional<std::string_view> sound;
};

// The bounds belong to the softer sound: exactly 1100 is not "above 1100".
const std::vector<SpeedCase> kTableCases{
    {5000, "soundfx_hit_01.wav"}, {1101, "soundfx_hit_01.wav"}, {1100, "soundfx_hit_02.wav"},
    {1099, "soundfx_hit_02.wav"}, {901, "soundfx_hit_02.wav"},  {900, "soundfx_hit_03.wav"},
    {899, "soundfx_hit_03.wav"},  {601, "soundfx_hit_03.wav"},  {600, "soundfx_hit_04.wav"},
    {599, "soundfx_hit_04.wav"},  {301, "soundfx_hit_04.wav"},  {300, "soundfx_hit_05.wav"},
    {299, "soundfx_hit_05.wav"},  {101, "soundfx_hit_05.wav"},  {100.5f, "soundfx_hit_05.wav"},
    {100, std::nullopt},          {99, std::nullopt},           {0, std::nullopt},
};

const std::vector<SpeedCase> kLargeBlockCases{
    {1101, "soundfx_hit_01.wav"}, {1100, "soundfx_hit_02.wav"}, {900, "soundfx_hit_03.wav"},
    {600, "soundfx_hit_04.wav"},  {300, "soundfx_hit_04.wav"},  {201, "soundfx_hit_04.wav"},
    {200, "soundfx_hit_05.wav"},  {199, "soundfx_hit_05.wav"},  {100, "soundfx_hit_05.wav"},
    {21, "soundfx_hit_05.wav"},   {20, std::nullopt},           {19, std::nullopt},
};

TEST(HitSoundFor, PicksTheSoundByTheBallSpeedWithEachBoundInTheSofterBand) {
  for (const SpeedCase& c : kTableCases)
    EXPECT_EQ(hitSoundFor(c.speed, kTableHitThresholds), c.sound) << "speed " << c.speed;
}

TEST(HitSoundFor, TheLargeBlockTableHasLowerBoundsForTheTwoSoftestSounds) {
  for (const SpeedCase& c : kLargeBlockCases)
    EXPECT_EQ(hitSoundFor(c.speed, kLargeBlockHitThresholds), c.sound) << "speed " << c.speed;
}

TEST(HitSoundFor, ASpeedThatIsNotANumberPlaysNothing) {
  EXPECT_EQ(hitSoundFor(std::numeric_limits<float>::quiet_NaN(), kTableHitThresholds), std::nullopt);
  EXPECT_EQ(hitSoundFor(std::numeric_limits<float>::infinity(), kTableHitThresholds), "soundfx_hit_01.wav");
}

class HitSoundsTest : public ::testing::Test {
 protected:
  std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const auto& p : audio().plays()) names.push_back(p.fileName);
    return names;
  }
  engine::NullAudio& audio() { return h.audio(); }

  testing::Harness h;
};

TEST_F(HitSoundsTest, LoadsTheFiveAndPlaysOneSoundPerContactOrNone) {
  HitSounds sounds(audio());
  EXPECT_EQ(audio().loadedCount(), 5);
  EXPECT_TRUE(h.missingAssets().empty());

  EXPECT_EQ(sounds.play(1100), 1u);
  EXPECT_EQ(sounds.play(100), std::nullopt);
  EXPECT_EQ(sounds.play(300), 4u);
  EXPECT_EQ(played(), (std::vector<std::string>{"soundfx_hit_02.wav", "soundfx_hit_05.wav"}));

  sounds.dispose();
  EXPECT_EQ(audio().loadedCount(), 0);
  audio().clearPlays();
  sounds.play(2000);  // after clean: the handles are gone, nothing is heard
  EXPECT_TRUE(played().empty());
}

TEST_F(HitSoundsTest, TheLargeBlockVariantHearsASlowerContact) {
  HitSounds sounds(audio(), kLargeBlockHitThresholds);
  sounds.play(50);
  EXPECT_EQ(played(), (std::vector<std::string>{"soundfx_hit_05.wav"}));
}

TEST_F(HitSoundsTest, ABeganContactPlaysByTheBallsVelocityAndAnEndedOneNothing) {
  HitSounds sounds(audio());
  engine::PhysicsWorld& world = h.engine().physics();
  world.start();
  auto& root = h.engine().gameLayer();
  auto* ballObject = root.add<engine::Circle>(10.0f);
  ballObject->setPosition(300, 300);
  engine::physics::Body& ball = world.addBody(*ballObject, {});
  ball.setLinearVelocity(600, 800);  // 1000 points per second

  engine::physics::Contact contact{engine::physics::ContactPhase::began, &ball, nullptr, "wall", {}};
  EXPECT_EQ(sounds.onBallContact(contact), 1u);
  contact.phase = engine::physics::ContactPhase::ended;
  EXPECT_EQ(sounds.onBallContact(contact), std::nullopt);
  EXPECT_EQ(played(), (std::vector<std::string>{"soundfx_hit_02.wav"}));
}

}  // namespace
}  // namespace tiltwick::table
