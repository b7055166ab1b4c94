/*
 * Checks which contact sound a ball speed selects from two threshold tables, the general one and
 * the one for large blocks. Each test sends speeds through soundFor, which turns the band index
 * from hitSoundIndex into a file name, so a failure shows the sound and not a position. The cases
 * sit on and beside the bounds, where a wrong comparison would show.
 */
#include "table/hit_sounds.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace tiltwick::table {
namespace {

struct SpeedCase {
  float speed;
  // nullopt expects silence: the speed reaches no band.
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

// At 300 this table still gives hit_04 where the other has dropped to hit_05; at 100 it gives
// hit_05 where the other is silent.
const std::vector<SpeedCase> kLargeBlockCases{
    {1101, "soundfx_hit_01.wav"}, {1100, "soundfx_hit_02.wav"}, {900, "soundfx_hit_03.wav"},
    {600, "soundfx_hit_04.wav"},  {300, "soundfx_hit_04.wav"},  {201, "soundfx_hit_04.wav"},
    {200, "soundfx_hit_05.wav"},  {199, "soundfx_hit_05.wav"},  {100, "soundfx_hit_05.wav"},
    {21, "soundfx_hit_05.wav"},   {20, std::nullopt},           {19, std::nullopt},
};

std::optional<std::string_view> soundFor(float speed, const HitSoundTable& table) {
  const std::optional<std::size_t> band = hitSoundIndex(speed, table);
  if (!band) return std::nullopt;
  return table[*band].file;
}

TEST(HitSoundTable, PicksTheSoundByTheBallSpeedWithEachBoundInTheSofterBand) {
  for (const SpeedCase& c : kTableCases) EXPECT_EQ(soundFor(c.speed, kTableHitSounds), c.sound) << "speed " << c.speed;
}

TEST(HitSoundTable, TheLargeBlockTableHasLowerBoundsForTheTwoSoftestSounds) {
  for (const SpeedCase& c : kLargeBlockCases)
    EXPECT_EQ(soundFor(c.speed, kLargeBlockHitSounds), c.sound) << "speed " << c.speed;
}

TEST(HitSoundTable, ASpeedThatIsNotANumberPlaysNothing) {
  // NaN compares false with every bound, so it must end in silence; infinity exceeds any finite
  // bound and takes the first sound.
  EXPECT_EQ(soundFor(std::numeric_limits<float>::quiet_NaN(), kTableHitSounds), std::nullopt);
  EXPECT_EQ(soundFor(std::numeric_limits<float>::infinity(), kTableHitSounds), "soundfx_hit_01.wav");
}

}  // namespace
}  // namespace tiltwick::table
