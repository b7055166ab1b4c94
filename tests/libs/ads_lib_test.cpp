#include "libs/ads/ads_lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "libs/ads/ad_sdk_key.h"
#include "tests/libs/services_fixture.h"

namespace tiltwick::libs::test {
namespace {

using engine::AdOutcome;

// Only the phase and the type are set; the other fields keep their defaults, so a test sees the
// effect of the phase alone.
engine::AdEvent report(const std::string& phase) {
  engine::AdEvent event;
  event.phase = phase;
  event.type = kInterstitial;
  return event;
}

TEST(AdsLib, LoadingInitialisesThePluginOnceWithTheKeyAndDefinesShowAd) {
  ServicesFixture f;
  f.shared.adCount = 1;
  loadAdsLib(f.engine(), f.shared);
  EXPECT_EQ(f.ads().initCount(), 1);
  EXPECT_TRUE(f.ads().wasInitialisedWithKey(adNetworkSdkKey()));
  EXPECT_FALSE(f.ads().verboseLogging());
  EXPECT_EQ(f.shared.adCount, 1);  // loading neither reads nor changes the counter
  ASSERT_TRUE(f.shared.showAd);
  EXPECT_TRUE(f.ads().loadRequests().empty());

  // The "init" report gets a frame to arrive, so the mark is read only after this step.
  f.h.step();
  EXPECT_EQ(f.ads().ageRestricted(), true);  // marked on "init"
}

TEST(AdsLib, TheKeyIsASettingOfTheRightShape) {
  const std::string_view key = adNetworkSdkKey();
  EXPECT_EQ(key.size(), 86u);
  // The parameter is unsigned char because std::isalnum is undefined for the negative values a
  // plain char can hold.
  EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  }));
}

// What every phase the plug-in may report does, on a phone that takes immersive mode.
TEST(AdsLib, EachReportedPhaseDoesWhatItsRowSays) {
  // The counter starts at 7, so a reset to 0 can be told from a counter left alone.
  struct Case {
    const char* phase;
    int adCountAfter;  // from 7
    std::size_t shows;
    bool ageRestricted;
    std::size_t uiModes;
  };
  // The two closing phases alone reset the counter. "failed" sets the UI mode again but keeps the
  // count, and an unknown or empty phase changes nothing.
  const Case cases[] = {
      {"init", 7, 0, true, 0},           {"loaded", 7, 1, false, 0},
      {"displayed", 7, 0, false, 0},     {"playbackBegan", 7, 0, false, 0},
      {"hidden", 0, 0, false, 1},        {"playbackEnded", 0, 0, false, 1},
      {"clicked", 7, 0, false, 0},       {"failed", 7, 0, false, 1},
      {"declinedToView", 7, 0, false, 0}, {"validationSucceeded", 7, 0, false, 0},
      {"validationExceededQuota", 7, 0, false, 0}, {"validationFailed", 7, 0, false, 0},
      {"validationRejected", 7, 0, false, 0}, {"somethingNew", 7, 0, false, 0},
      {"", 7, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    // The show requests and UI modes are running histories, so each row needs a fresh fixture for
    // its counts to belong to one report.
    ServicesFixture f;
    f.device().standInFor(androidPhone(21));
    f.shared.adCount = 7;
    const engine::AdListener listener = makeAdListener(f.ads(), f.device(), f.shared);
    listener(report(c.phase));
    EXPECT_EQ(f.shared.adCount, c.adCountAfter);
    EXPECT_EQ(f.ads().showRequests().size(), c.shows);
    // A user never marked counts as false here, the same as one marked unrestricted.
    EXPECT_EQ(f.ads().ageRestricted().value_or(false), c.ageRestricted);
    EXPECT_EQ(f.device().systemUiModeHistory().size(), c.uiModes);
    if (c.uiModes) {
      EXPECT_EQ(f.device().systemUiMode(), "immersiveSticky");
    }
  }
}

TEST(AdsLib, EveryInitMarksTheUserAndACloseReportedTwiceResetsTwice) {
  ServicesFixture f;
  f.device().standInFor(androidPhone(18));
  const engine::AdListener listener = makeAdListener(f.ads(), f.device(), f.shared);
  listener(report("init"));
  // Taking the mark back between the two reports proves that the second "init" sets it again.
  f.ads().setAgeRestricted(false);
  listener(report("init"));
  EXPECT_EQ(f.ads().ageRestricted(), true);

  f.shared.adCount = 4;
  listener(report("hidden"));
  // The counter is raised again before the second close; left at 0, it could not show that this
  // close resets too.
  f.shared.adCount = 3;
  listener(report("playbackEnded"));
  EXPECT_EQ(f.shared.adCount, 0);
  EXPECT_EQ(f.device().systemUiModeHistory(), (std::vector<std::string>{"lowProfile", "lowProfile"}));
}

// The list includes the phases that do set a UI mode on an Android phone, so the empty history is
// due to the device and not to the choice of reports.
TEST(AdsLib, OffAndroidNoReportTouchesTheSystemUi) {
  ServicesFixture f;
  const engine::AdListener listener = makeAdListener(f.ads(), f.device(), f.shared);
  for (const char* phase : {"init", "loaded", "hidden", "playbackEnded", "failed", "clicked"}) {
    listener(report(phase));
  }
  EXPECT_TRUE(f.device().systemUiModeHistory().empty());
}

// The counter through real requests, as the stand-in network answers them frame by frame.
TEST(AdsLib, PacingResetsOnlyWhenAnInterstitialCloses) {
  struct Case {
    AdOutcome outcome;
    int adCountAfter;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {AdOutcome::fill, 0, {"scene empty", "ad load", "ad show", "ad hidden"}},
      {AdOutcome::fail, 3, {"scene empty", "ad load"}},
      {AdOutcome::silent, 3, {"scene empty", "ad load"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    ServicesFixture f;
    f.ads().setDefaultResponse({.outcome = c.outcome, .delayMs = 200});
    loadAdsLib(f.engine(), f.shared);
    f.shared.adCount = 3;
    f.shared.showAd();
    // At 30 frames a second the 200 ms answer takes about 6 frames, so 10 are enough for a filled
    // request to be on screen.
    f.h.step(10);
    if (c.outcome == AdOutcome::fill) {
      EXPECT_TRUE(f.ads().overlayShown());  // shown at once on "loaded"
      EXPECT_EQ(f.shared.adCount, 3);
      f.h.tap(300, 512);  // a touch on the card closes it
      f.h.step();
    }
    // Five more seconds give a failed or silent request ample time to change the counter, which
    // must still be 3.
    f.h.step(150);
    EXPECT_FALSE(f.ads().overlayShown());
    EXPECT_EQ(f.shared.adCount, c.adCountAfter);
    EXPECT_EQ(f.h.traceLines(), c.trace);
  }
}

TEST(AdsLib, TwoRequestsBeforeAnyAnswerLeadToTwoLoadsAndOneShowEach) {
  ServicesFixture f;
  f.ads().setAutoClose(100);
  loadAdsLib(f.engine(), f.shared);
  // The answers come about 3 and 30 frames after the requests. With each ad closing itself after
  // 100 ms, the first is gone long before the second loads, so the two shows do not overlap.
  f.ads().queueResponse({.outcome = AdOutcome::fill, .delayMs = 100});
  f.ads().queueResponse({.outcome = AdOutcome::fill, .delayMs = 1000});
  f.shared.showAd();
  f.shared.showAd();
  EXPECT_EQ(f.ads().loadRequests(), (std::vector<std::string>{"interstitial", "interstitial"}));
  f.h.step(60);
  EXPECT_EQ(f.ads().showRequests(), (std::vector<std::string>{"interstitial", "interstitial"}));
  EXPECT_EQ(f.shared.adCount, 0);
}

TEST(AdsLib, AClickedAdChangesNothingUntilItsCloseResetsTheCounter) {
  ServicesFixture f;
  loadAdsLib(f.engine(), f.shared);
  f.shared.adCount = 5;
  f.shared.showAd();
  f.h.step(30);
  ASSERT_TRUE(f.ads().overlayShown());
  f.ads().clickOverlay();  // "clicked", then the close
  f.h.step();
  EXPECT_EQ(f.shared.adCount, 0);
  std::vector<std::string> phases;
  // The delivered events go back to loading, so the list opens with "init", and "clicked" must
  // come before "hidden".
  for (const auto& e : f.ads().deliveredEvents()) phases.push_back(e.phase);
  EXPECT_EQ(phases, (std::vector<std::string>{"init", "loaded", "displayed", "clicked", "hidden"}));
}

TEST(AdsLib, TheKeyReachesNoLogTraceOrFile) {
  ServicesFixture f;
  // The queue holds a failure and a video; the third request below falls back to the default
  // answer, so three kinds of run are searched.
  f.ads().queueResponse({.outcome = AdOutcome::fail});
  f.ads().queueResponse({.outcome = AdOutcome::fill, .video = true});
  loadAdsLib(f.engine(), f.shared);
  for (int i = 0; i < 3; ++i) {
    f.shared.showAd();
    f.h.step(150);
  }
  const std::string key(adNetworkSdkKey());
  // Without this check an empty trace would let the search below pass without having looked at a
  // line.
  ASSERT_FALSE(f.h.traceLines().empty());
  for (const auto* lines : {&f.h.logLines(), &f.h.traceLines()}) {
    for (const std::string& line : *lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
  }
  for (const auto& event : f.ads().deliveredEvents()) {
    EXPECT_EQ(event.response.find(key), std::string::npos);
  }
  for (const auto& entry : std::filesystem::directory_iterator(f.h.documents())) {
    // A file that cannot be read counts as empty text.
    EXPECT_EQ(f.docs().read(entry.path().filename().string()).value_or("").find(key),
              std::string::npos);
  }
}

}  // namespace
}  // namespace tiltwick::libs::test
