/*
 * Checks which audio backend makeAudio picks and what it logs on the way. Each test gets a
 * temporary asset folder holding one generated wave file, and a callback that gathers log lines
 * for counting. Tests of the real mixer steer SDL through an environment variable, which has to be
 * set before makeAudio is called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/storage/temp_folder.h"

namespace tiltwick::engine {
namespace {

// A tenth of a second of silence as 16-bit mono PCM.
void writeSilentWav(const std::filesystem::path& path) {
  // 2205 samples at 22050 a second last 0.1 s; at two bytes each they take 4410 bytes.
  const std::uint32_t sampleRate = 22050, samples = 2205, dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, so 4446 here.
  u32(36 + dataBytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(sampleRate);
  // Bytes per second: 22050 samples of 2 bytes, 44100.
  u32(sampleRate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(dataBytes);
  out << std::string(dataBytes, '\0');
}

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriverOverride {
 public:
  explicit AudioDriverOverride(const char* driver) {
    // Copied into a string at once, because the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  // A variable that was absent is removed again rather than left empty, so later tests in the
  // process see the environment as it was.
  ~AudioDriverOverride() {
    if (saved_)
      ::setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> saved_;
};

class MakeAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { writeSilentWav(assets.path() / "sound-chime-02.wav"); }
  // The callback holds this fixture's address; every audio object is a local of its test and so is
  // gone before logLines is.
  LogLine collect() {
    return [this](const std::string& line) { logLines.push_back(line); };
  }
  engine::TempFolder assets;
  std::vector<std::string> logLines;
};

TEST_F(MakeAudioTest, HeadlessGetsTheSilentBackend) {
  const auto audio = makeAudio(true, assets.path(), collect());
  EXPECT_TRUE(audio->isSilent());
  EXPECT_TRUE(logLines.empty());
}

TEST_F(MakeAudioTest, TheMixerBackendLoadsPlaysAndReleasesSounds) {
  // Declared before audio, so it is destroyed after it: the mixer shuts down while the dummy
  // driver is still selected.
  AudioDriverOverride driver("dummy");
  const auto audio = makeAudio(false, assets.path(), collect());
  ASSERT_FALSE(audio->isSilent()) << (logLines.empty() ? "" : logLines[0]);

  const SoundHandle chime = audio->loadSound("sound-chime-02.wav");
  ASSERT_TRUE(chime.valid()) << (logLines.empty() ? "" : logLines[0]);
  audio->setMasterVolume(0.0f);
  audio->play(chime);
  audio->setMasterVolume(2.0f);
  EXPECT_EQ(audio->masterVolume(), 1.0f);
  audio->stopAll();
  audio->dispose(chime);
  audio->play(chime);  // released: ignored

  // SetUp never writes this file. The single log line also shows that the load, the volume changes
  // and the play after dispose above logged nothing.
  EXPECT_FALSE(audio->loadSound("soundfx_boing-2.wav").valid());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("soundfx_boing-2.wav"), std::string::npos);
  EXPECT_NE(logLines[0].find(assets.path().string()), std::string::npos);
}

TEST_F(MakeAudioTest, AFileThatIsNoSoundIsReportedByName) {
  AudioDriverOverride driver("dummy");
  std::ofstream(assets.path() / "broken.wav") << "not a wave file";
  const auto audio = makeAudio(false, assets.path(), collect());
  ASSERT_FALSE(audio->isSilent());
  EXPECT_FALSE(audio->loadSound("broken.wav").valid());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("broken.wav"), std::string::npos) << logLines[0];
}

TEST_F(MakeAudioTest, NoAudioDeviceFallsBackToSilenceAndSaysSoOnce) {
  // SDL knows no driver of this name, so opening the device fails whatever hardware the machine
  // has.
  AudioDriverOverride driver("no-such-driver");
  const auto audio = makeAudio(false, assets.path(), collect());
  EXPECT_TRUE(audio->isSilent());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("silent"), std::string::npos) << logLines[0];

  // Under the fallback an existing file still yields a valid handle, so callers need no special
  // case, and playing it adds no second line.
  const SoundHandle chime = audio->loadSound("sound-chime-02.wav");
  EXPECT_TRUE(chime.valid());
  audio->play(chime);
  EXPECT_EQ(logLines.size(), 1u);
}

// Through libasound, which writes lines of its own to standard error when there is no sound card
// (as on a machine without one): only the game's line is said, in the log.
TEST_F(MakeAudioTest, TheSoundLibrarysOwnMessagesStayOffTheTerminal) {
  AudioDriverOverride driver("alsa");
  ::testing::internal::CaptureStderr();
  // The capture has to be running already, since the library writes its messages while the device
  // is being opened.
  const auto audio = makeAudio(false, assets.path(), collect());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // Either outcome passes: one line if the machine has no usable card, none if the device opened.
  EXPECT_EQ(logLines.size(), audio->isSilent() ? 1u : 0u);
}

}  // namespace
}  // namespace tiltwick::engine
