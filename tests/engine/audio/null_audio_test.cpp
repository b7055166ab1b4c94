/*
 * Exercises the silent backend, which keeps a record of plays instead of making sound, so that
 * other tests can assert on what was heard. The fixture creates two placeholder files and one
 * NullAudio over their folder; each test loads handles by file name, plays them and reads back the
 * record, the volume or the log.
 */
#include "engine/audio/null_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/storage/temp_folder.h"

namespace tiltwick::engine {
namespace {

class NullAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(assetDir);
    // Four bytes are no playable wave, yet the tests load these files successfully: the backend
    // needs them to exist, not to decode.
    for (const char* name : {"soundfx_hit_01.wav", "sound-buttonpress-2.wav"}) {
      std::ofstream(assetDir / name) << "RIFF";
    }
  }

  engine::TempFolder temp;
  // Member order matters here: assetDir is built from temp, and audio from assetDir, so each must
  // be declared after what it uses.
  const std::filesystem::path assetDir = temp.path() / "assets";
  std::vector<std::string> logLines;
  NullAudio audio{assetDir, [this](const std::string& line) { logLines.push_back(line); }};
};

TEST_F(NullAudioTest, RecordsEveryPlayInOrderWithTheVolumeAtThatTime) {
  const SoundHandle hit = audio.loadSound("soundfx_hit_01.wav");
  const SoundHandle click = audio.loadSound("sound-buttonpress-2.wav");
  ASSERT_TRUE(hit.valid());
  ASSERT_TRUE(click.valid());

  audio.play(click);
  audio.setMasterVolume(0);
  audio.play(hit);
  audio.setMasterVolume(1);
  audio.play(click);
  audio.play(hit);

  // The second entry is kept at volume 0: a muted play is still recorded, and raising the volume
  // later does not alter it.
  const std::vector<PlayedSound> expected = {{"sound-buttonpress-2.wav", 1.0f},
                                             {"soundfx_hit_01.wav", 0.0f},
                                             {"sound-buttonpress-2.wav", 1.0f},
                                             {"soundfx_hit_01.wav", 1.0f}};
  EXPECT_EQ(audio.plays(), expected);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(NullAudioTest, MasterVolumeIsClampedToTheUnitRange) {
  struct Case {
    float asked, kept;
  };
  // NaN compares false with everything, so a plain range check could let it through; it has to end
  // as 0.
  for (const Case c : {Case{0.5f, 0.5f}, Case{-0.2f, 0.0f}, Case{3.0f, 1.0f}, Case{NAN, 0.0f}}) {
    audio.setMasterVolume(c.asked);
    EXPECT_EQ(audio.masterVolume(), c.kept) << c.asked;
  }
}

TEST_F(NullAudioTest, AMissingFileNamesItselfAndTheFolderAndGivesAnInvalidHandle) {
  const SoundHandle missing = audio.loadSound("soundfx_hit_09.wav");
  EXPECT_FALSE(missing.valid());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("soundfx_hit_09.wav"), std::string::npos) << logLines[0];
  EXPECT_NE(logLines[0].find(assetDir.string()), std::string::npos) << logLines[0];

  // An invalid handle may be passed to play and leaves no trace in the record.
  audio.play(missing);
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(NullAudioTest, ANameOutsideTheAssetFolderIsRefused) {
  // The file really exists, so both loads fail because of where it lies, by relative climb and by
  // absolute path alike.
  std::ofstream(temp.path() / "outside.wav") << "RIFF";
  EXPECT_FALSE(audio.loadSound("../outside.wav").valid());
  EXPECT_FALSE(audio.loadSound((temp.path() / "outside.wav").string()).valid());
  EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(NullAudioTest, ADisposedSoundNoLongerPlays) {
  const SoundHandle hit = audio.loadSound("soundfx_hit_01.wav");
  const SoundHandle click = audio.loadSound("sound-buttonpress-2.wav");
  audio.dispose(hit);
  audio.play(hit);
  audio.play(click);
  audio.stopAll();
  EXPECT_EQ(audio.plays(), (std::vector<PlayedSound>{{"sound-buttonpress-2.wav", 1.0f}}));
  // Two were loaded and one disposed, which leaves one; stopAll unloads nothing.
  EXPECT_EQ(audio.loadedCount(), 1);
  EXPECT_EQ(audio.stopAllCount(), 1);
}

TEST_F(NullAudioTest, KeepsOnlyTheLatestPlays) {
  const SoundHandle hit = audio.loadSound("soundfx_hit_01.wav");
  const SoundHandle click = audio.loadSound("sound-buttonpress-2.wav");
  for (std::size_t i = 0; i < 10 * NullAudio::playsKept; ++i) audio.play(hit);
  audio.play(click);
  EXPECT_LE(audio.plays().size(), NullAudio::playsKept);
  // The lower bound leaves room for dropping old plays in batches, as long as at least half of
  // playsKept survive.
  EXPECT_GE(audio.plays().size(), NullAudio::playsKept / 2);
  EXPECT_EQ(audio.plays().back().fileName, "sound-buttonpress-2.wav");
}

}  // namespace
}  // namespace tiltwick::engine
