// The start-up for a second ad network, run in place of the game's own: its steps and what it
// leaves out, and its ads over the stand-in generic ads interface, frame by frame: the retries
// 2500 ms after a failure, the give-up at the third failure in a row, the end of an ad.
#include "screens/second_network/second_network_startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/storage/settings_store.h"
#include "screens/level_loader.h"
#include "screens/second_network/second_ad_network_settings.h"
#include "tests/support/harness.h"

namespace tiltwick::screens::test {
namespace {

using engine::AdOutcome;
using S = StartUpStep;

constexpr long kRetryFrames = 75;  // 2500 ms

class SecondNetworkRun {
 public:
  explicit SecondNetworkRun(engine::DeviceInfo device = {})
      : h([this, device](engine::Engine& e) {
          if (!device.platformName.empty()) e.device().standInFor(device);
          ads = startGameOnSecondAdNetwork(e, shared, [this](StartUpStep step) { steps.push_back(step); });
        }) {
    genericAds().setAutoClose(1e9);  // closed by the test
    h.step();
  }

  engine::StandInGenericAds& genericAds() { return h.engine().services().genericAds; }
  std::size_t shows() { return genericAds().showRequests().size(); }
  // Steps until the number of show requests reaches `count` or `limit` frames pass; the frames
  // that took.
  long framesUntilShows(std::size_t count, long limit = 1000) {
    long frames = 0;
    while (shows() < count && frames < limit) {
      h.step();
      ++frames;
    }
    return frames;
  }
  void failNext(int times, double delayMs = 0) {
    for (int i = 0; i < times; ++i) genericAds().queueResponse({AdOutcome::fail, delayMs});
  }
  // The next show starts in the frame it is asked for.
  void fillNext() { genericAds().queueResponse({AdOutcome::fill, 0}); }

  // Made before the harness: the start-up's functions and listener refer to them.
  libs::SharedState shared;
  std::vector<StartUpStep> steps;
  std::shared_ptr<SecondNetworkAds> ads;
  testing::Harness h;
};

TEST(SecondNetworkStartUp, RunsTheSharedStepsAndItsOwnWithoutTheSettingsFileOrTheAdPlugIn) {
  SecondNetworkRun run;
  const std::vector<StartUpStep> expected{
      S::unbufferConsole, S::hideStatusBar,     S::applyImmersiveMode,      S::loadSceneManager,
      S::loadRateAppLib,  S::loadParticleEffects, S::enableMultitouch,     S::createStartUpGroup,
      S::makeGenericAdsAvailable, S::setAdCounters, S::initGenericAds,     S::defineAdFunctions,
      S::placeUpperCap,   S::placeLowerCap,     S::mountSceneView,          S::enterTitle,
  };
  EXPECT_EQ(run.steps, expected);
  engine::Engine& engine = run.h.engine();
  EXPECT_EQ(engine.scenes().currentName(), "main-screen");
  EXPECT_EQ(run.shared.adCount, 8);
  EXPECT_TRUE(run.shared.promoteFlag);
  EXPECT_EQ(run.shared.particles, &engine.particles());
  EXPECT_EQ(run.ads->adRetryCount(), 0);
  EXPECT_FALSE(run.ads->retryPending());
  // No settings store, and the ad plug-in is never initialised: nothing marks the player.
  EXPECT_FALSE(engine.documents().exists(engine::SettingsStore::defaultFileName));
  EXPECT_EQ(engine.services().ads.initCount(), 0);
  EXPECT_FALSE(engine.services().ads.ageRestricted().has_value());
  const SecondAdNetwork network = secondAdNetwork();
  EXPECT_EQ(run.genericAds().initCount(), 1);
  EXPECT_TRUE(run.genericAds().wasInitialisedWith(network.name, network.appId));
  EXPECT_EQ(network.appId.size(), 24u);
  EXPECT_TRUE(std::all_of(network.appId.begin(), network.appId.end(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));

  run.shared.showAd();
  EXPECT_EQ(run.genericAds().showRequests(),
            (std::vector<engine::StandInGenericAds::ShowRequest>{{"interstitial", true}}));
  run.h.step(200);
  EXPECT_FALSE(engine.documents().exists(engine::SettingsStore::defaultFileName));
}

TEST(SecondNetworkStartUp, OnAPhoneTheSystemUiIsSetAtStartAndNeverAgainAfterAnAd) {
  SecondNetworkRun run(engine::DeviceInfo{.platformName = "Android", .platformVersion = "9", .androidApiLevel = 28});
  const engine::Device& device = run.h.engine().device();
  EXPECT_EQ(device.systemUiModeHistory(), std::vector<std::string>{"immersiveSticky"});
  run.failNext(1);
  run.fillNext();
  run.shared.showAd();
  run.h.step();
  run.shared.showAd();  // filled, then closed
  run.h.step();
  run.genericAds().dismissOverlay();
  run.h.step();
  EXPECT_EQ(run.shared.adCount, 0);
  EXPECT_EQ(device.systemUiModeHistory().size(), 1u);
}

TEST(SecondNetworkStartUp, AFailedAdIsAskedForTwiceMore2500MsAfterEachFailureThenGivenUp) {
  SecondNetworkRun run;
  run.failNext(3);
  run.shared.showAd();
  run.h.step();  // the failure arrives
  EXPECT_EQ(run.ads->adRetryCount(), 1);
  EXPECT_TRUE(run.ads->retryPending());
  EXPECT_EQ(run.framesUntilShows(2), kRetryFrames);
  EXPECT_EQ(run.ads->adRetryCount(), 2);  // the retry failed in the frame it was made
  EXPECT_EQ(run.framesUntilShows(3), kRetryFrames);
  // The third failure in a row: hidden at once, the count back to 0, nothing more asked for.
  EXPECT_EQ(run.ads->adRetryCount(), 0);
  EXPECT_EQ(run.genericAds().hideRequests(), 1);
  EXPECT_FALSE(run.ads->retryPending());
  run.h.step(300);
  EXPECT_EQ(run.shows(), 3u);
  EXPECT_EQ(run.shared.adCount, 8);  // failures leave the pacing alone
  for (const auto& show : run.genericAds().showRequests()) EXPECT_TRUE(show.backButtonDisabled);
}

TEST(SecondNetworkStartUp, AnAdThatEndsResetsBothCountsSoALaterFailureIsRetriedTwiceAgain) {
  SecondNetworkRun run;
  run.shared.adCount = 5;
  run.failNext(1);
  run.fillNext();
  run.shared.showAd();
  run.h.step();
  EXPECT_EQ(run.framesUntilShows(2), kRetryFrames);  // the retry is filled
  run.h.step();
  ASSERT_TRUE(run.genericAds().overlayShown());
  EXPECT_EQ(run.ads->adRetryCount(), 1);  // a start without its error flag counts nothing
  EXPECT_EQ(run.shared.adCount, 5);
  run.h.tap(300, 512);  // the card closes; "adEnd" follows
  EXPECT_EQ(run.shared.adCount, 0);
  EXPECT_EQ(run.ads->adRetryCount(), 0);

  run.failNext(3);
  run.shared.showAd();
  EXPECT_EQ(run.framesUntilShows(5), 1 + 2 * kRetryFrames);
  EXPECT_EQ(run.ads->adRetryCount(), 0);
  EXPECT_EQ(run.genericAds().hideRequests(), 1);
  EXPECT_EQ(run.shared.adCount, 0);
}

TEST(SecondNetworkStartUp, HideAdCancelsAWaitingRetryAndIsHarmlessOnceTheRetryHasFired) {
  SecondNetworkRun run;
  run.failNext(1);
  run.shared.showAd();
  run.h.step();
  ASSERT_TRUE(run.ads->retryPending());
  run.shared.hideAd();
  EXPECT_FALSE(run.ads->retryPending());
  run.h.step(2 * kRetryFrames);
  EXPECT_EQ(run.shows(), 1u);

  // The retry fires and its ad shows; hideAd then finds the fired timer and hides the ad.
  run.failNext(1);
  run.fillNext();
  run.shared.showAd();
  run.h.step();
  EXPECT_EQ(run.framesUntilShows(3), kRetryFrames);
  run.h.step();
  ASSERT_TRUE(run.genericAds().overlayShown());
  run.shared.hideAd();
  run.shared.hideAd();
  run.h.step();
  EXPECT_FALSE(run.genericAds().overlayShown());
  EXPECT_EQ(run.shared.adCount, 0);
  EXPECT_EQ(run.shows(), 3u);
}

TEST(SecondNetworkStartUp, TheFirstTableStartIsAnAdTurnAndItsRetryFiresAfterTheLoaderHasGone) {
  SecondNetworkRun run;
  run.h.enter("load-level-2");
  EXPECT_EQ(run.shared.adCount, 9);
  auto& loader = dynamic_cast<LevelLoader&>(*run.h.engine().scenes().current());
  EXPECT_EQ(loader.turn(), LoaderTurn::ad);
  ASSERT_NE(loader.loadingText(), nullptr);
  EXPECT_EQ(loader.loadingText()->text(), "LOADING AD");
  // Asked for on frame 30, the ad fails just before the loader gives up on frame 255.
  run.failNext(1, 7400);
  EXPECT_EQ(run.framesUntilShows(1), 30);
  run.h.step(260);
  EXPECT_EQ(run.h.engine().scenes().currentName(), "level2");
  EXPECT_EQ(run.shows(), 1u);
  EXPECT_TRUE(run.ads->retryPending());
  run.h.step(kRetryFrames);
  EXPECT_EQ(run.shows(), 2u);  // over the table
  EXPECT_EQ(run.h.engine().scenes().currentName(), "level2");
}

TEST(SecondNetworkStartUp, TheNetworksNameAndTheAppIdReachNoLogTraceOrFile) {
  SecondNetworkRun run;
  run.failNext(3);
  run.shared.showAd();
  run.h.step(3 * kRetryFrames);
  run.shared.showAd();
  run.h.step(200);
  const SecondAdNetwork network = secondAdNetwork();
  std::vector<std::string> lines = run.h.logLines();
  lines.insert(lines.end(), run.h.traceLines().begin(), run.h.traceLines().end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "generic ad show"), lines.end());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(network.appId), std::string::npos) << line;
    EXPECT_EQ(line.find(network.name), std::string::npos) << line;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.h.documents())) ADD_FAILURE() << entry.path();
}

}  // namespace
}  // namespace tiltwick::screens::test
