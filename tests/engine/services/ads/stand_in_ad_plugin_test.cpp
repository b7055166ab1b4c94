#include "engine/services/ads/stand_in_ad_plugin.h"

#include <gtest/gtest.h>

namespace tiltwick::engine {
namespace {

constexpr double frameMs = 1000.0 / 30;
const std::string interstitial = "interstitial";

// Plays the game's side: shows an interstitial as soon as one is loaded.
class StandInAdPluginTest : public ::testing::Test {
 protected:
  StandInAdPlugin ads;
  std::vector<std::string> phases;
  std::vector<AdEvent> events;

  void SetUp() override {
    // The listener calls show from inside the plug-in's own report, so these tests also cover a
    // call back into the plug-in while it is delivering events.
    ads.init(
        "key-0123",
        [this](const AdEvent& e) {
          events.push_back(e);
          phases.push_back(e.phase);
          if (e.phase == "loaded") ads.show(interstitial);
        },
        AdInitOptions{});
  }
  // Steps in whole frames, so it can run past ms: runFor(50) makes two updates, about 66.7 ms in
  // all.
  void runFor(double ms) {
    for (double t = 0; t < ms; t += frameMs) ads.update(frameMs);
  }
  // Empties the list as it returns it, so the next check sees just the phases since this one. The
  // full events stay in events.
  std::vector<std::string> takePhases() { return std::exchange(phases, {}); }
};

TEST_F(StandInAdPluginTest, InitIsReportedFromUpdateAndTheKeyStaysInside) {
  EXPECT_TRUE(phases.empty());
  ads.update(frameMs);
  EXPECT_EQ(takePhases(), std::vector<std::string>{"init"});
  EXPECT_TRUE(ads.wasInitialisedWithKey("key-0123"));
  EXPECT_FALSE(ads.wasInitialisedWithKey("other"));
  EXPECT_FALSE(ads.verboseLogging());
  // Events are handed to the game's listener, so their response text must not carry the key.
  for (const AdEvent& e : events) EXPECT_EQ(e.response.find("key-0123"), std::string::npos);
}

TEST_F(StandInAdPluginTest, AFilledAdLoadsAfterItsDelayShowsAndClosesByItself) {
  ads.update(frameMs);
  takePhases();
  ads.queueResponse({AdOutcome::fill, 1000});
  ads.load(interstitial);
  EXPECT_TRUE(phases.empty());

  // One millisecond short of the scripted delay; the 2 ms below bring the total to 1001.
  ads.update(999);
  EXPECT_TRUE(phases.empty());
  EXPECT_FALSE(ads.isLoaded(interstitial));
  ads.update(2);
  EXPECT_EQ(takePhases(), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ads.overlayShown());  // the listener showed it
  // Showing uses up the loaded ad, so this is false even while the overlay is still up.
  EXPECT_FALSE(ads.isLoaded(interstitial));

  // The show was made during the previous update's report, so "displayed" comes one update later.
  ads.update(frameMs);
  EXPECT_EQ(takePhases(), std::vector<std::string>{"displayed"});
  // With the 33.3 ms frame above, the time since the show is still about 67 ms short of the
  // auto-close; the next 100 ms pass it.
  ads.update(StandInAdPlugin::defaultAutoCloseMs - 100);
  EXPECT_TRUE(ads.overlayShown());
  ads.update(100);
  EXPECT_FALSE(ads.overlayShown());
  EXPECT_EQ(takePhases(), std::vector<std::string>{"hidden"});
  EXPECT_EQ(ads.showRequests(), std::vector<std::string>{interstitial});
}

TEST_F(StandInAdPluginTest, ScriptedOutcomesOfOneLoad) {
  struct Case {
    const char* name;
    AdScript script;
    double waitMs;
    std::vector<std::string> phases;
  };
  // The waits fall on both sides of the delay: a 10000 ms fill is unheard of after 9000 ms, while
  // 10100 ms leave frames for "displayed" to follow "loaded". A silent load reports nothing at
  // all, not even a failure.
  const Case cases[] = {
      {"fail", {AdOutcome::fail, 300}, 1000, {"init", "failed"}},
      {"silent", {AdOutcome::silent, 0}, 60000, {"init"}},
      {"late", {AdOutcome::fill, 10000}, 9000, {"init"}},
      {"late, waited for", {AdOutcome::fill, 10000}, 10100, {"init", "loaded", "displayed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandInAdPlugin plugin;
    std::vector<std::string> heard;
    plugin.init("k",
                [&](const AdEvent& e) {
                  heard.push_back(e.phase);
                  EXPECT_EQ(e.isError, e.phase == "failed");
                  if (e.phase == "loaded") plugin.show(interstitial);
                },
                {});
    plugin.queueResponse(c.script);
    plugin.load(interstitial);
    for (double t = 0; t < c.waitMs; t += frameMs) plugin.update(frameMs);
    EXPECT_EQ(heard, c.phases);
  }
}

TEST_F(StandInAdPluginTest, ATouchClosesTheOverlayAndAVideoReportsItsPlayback) {
  // The third field makes the ad a video, which adds the two playback phases; "playbackEnded"
  // comes after "hidden".
  ads.queueResponse({AdOutcome::fill, 0, true});
  ads.load(interstitial);
  runFor(3 * frameMs);
  ASSERT_TRUE(ads.overlayShown());
  ads.dismissOverlay();
  EXPECT_FALSE(ads.overlayShown());
  ads.update(frameMs);
  EXPECT_EQ(takePhases(), (std::vector<std::string>{"init", "loaded", "displayed", "playbackBegan",
                                                    "hidden", "playbackEnded"}));
}

TEST_F(StandInAdPluginTest, AClickOnTheAdIsReportedBeforeItCloses) {
  // Nothing is queued here, so the default response answers, and it fills within the 1000 ms run.
  ads.load(interstitial);
  runFor(1000);
  takePhases();
  ads.clickOverlay();
  ads.update(frameMs);
  EXPECT_EQ(takePhases(), (std::vector<std::string>{"clicked", "hidden"}));
}

TEST_F(StandInAdPluginTest, TwoRequestsGiveTwoAdsAndAShowWithNothingLoadedFails) {
  ads.queueResponse({AdOutcome::fill, 200});
  ads.queueResponse({AdOutcome::fill, 200});
  ads.load(interstitial);
  ads.load(interstitial);
  runFor(300);
  // The second show came while the first ad was on screen; its ad stays loaded.
  EXPECT_EQ(takePhases(),
            (std::vector<std::string>{"init", "loaded", "loaded", "displayed", "failed"}));
  EXPECT_TRUE(ads.isLoaded(interstitial));
  ads.dismissOverlay();
  // The first show takes the ad left over from the second load. The next one fails, and since
  // reports keep the order of the calls, "hidden" from the dismissal leads the list.
  ads.show(interstitial);
  ads.show(interstitial);
  ads.update(frameMs);
  EXPECT_EQ(takePhases(), (std::vector<std::string>{"hidden", "displayed", "failed"}));
  EXPECT_EQ(ads.loadRequests().size(), 2u);
}

TEST_F(StandInAdPluginTest, AShowWithoutAnAdFailsAsAReport) {
  ads.show(interstitial);
  EXPECT_TRUE(phases.empty());
  ads.update(frameMs);
  // The first event is "init", so the failed show is the second.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].phase, "failed");
  EXPECT_TRUE(events[1].isError);
  EXPECT_EQ(events[1].type, interstitial);
  EXPECT_FALSE(ads.overlayShown());
}

TEST(AdPhaseNames, EveryPhaseReadsBackFromItsNameAndUnknownNamesReadAsNone) {
  for (AdPhase phase : {AdPhase::init, AdPhase::loaded, AdPhase::displayed, AdPhase::playbackBegan, AdPhase::hidden,
                        AdPhase::playbackEnded, AdPhase::clicked, AdPhase::failed})
    EXPECT_EQ(adPhaseFromName(adPhaseName(phase)), phase) << adPhaseName(phase);
  // Names must match exactly, case included: "Loaded" is not "loaded".
  for (const char* unknown : {"declinedToView", "Loaded", ""}) EXPECT_EQ(adPhaseFromName(unknown), std::nullopt);
}

}  // namespace
}  // namespace tiltwick::engine
