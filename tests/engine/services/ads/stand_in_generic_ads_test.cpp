#include "engine/services/ads/stand_in_generic_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tiltwick::engine {
namespace {

constexpr double frameMs = 1000.0 / 30;

// Each event as "type" or "type!" when its error flag is set.
class StandInGenericAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ads.init("net", "0123456789abcdef01234567", [this](const GenericAdEvent& e) {
      events.push_back(e.type + (e.isError ? "!" : ""));
    });
    ads.traceTo([this](const std::string& line) { trace.push_back(line); });
  }
  std::vector<std::string> take() { return std::exchange(events, {}); }

  StandInGenericAds ads;
  std::vector<std::string> events;
  std::vector<std::string> trace;
};

TEST_F(StandInGenericAdsTest, EachShowIsAnsweredAsScriptedFromALaterUpdate) {
  const struct {
    AdScript script;
    std::vector<std::string> atDelay;
    bool shown;
  } cases[] = {
      {{AdOutcome::fill, 400}, {"adStart"}, true},
      {{AdOutcome::fail, 400}, {"adStart!"}, false},
      {{AdOutcome::silent, 400}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.script.outcome));
    StandInGenericAds fresh;
    std::vector<std::string> seen;
    fresh.init("net", "id", [&seen](const GenericAdEvent& e) { seen.push_back(e.type + (e.isError ? "!" : "")); });
    fresh.queueResponse(c.script);
    fresh.show("interstitial", {.disableBackButton = true});
    EXPECT_TRUE(seen.empty());  // never from inside the call
    // The delay counts inclusively: 399 ms bring nothing, and the 400th brings the answer.
    fresh.update(399);
    EXPECT_TRUE(seen.empty());
    fresh.update(1);
    EXPECT_EQ(seen, c.atDelay);
    EXPECT_EQ(fresh.overlayShown(), c.shown);
    // The request is recorded whatever its answer, together with its back-button option.
    EXPECT_EQ(fresh.showRequests(), (std::vector<StandInGenericAds::ShowRequest>{{"interstitial", true}}));
  }
}

TEST_F(StandInGenericAdsTest, AStartedAdEndsWhenTouchedHiddenOrLeftAlone) {
  ads.setAutoClose(3000);
  ads.setDefaultResponse({AdOutcome::fill, 0});
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    ads.show("interstitial", {});
    ads.update(frameMs);
    ASSERT_EQ(take(), std::vector<std::string>{"adStart"});
    if (way == 0) ads.dismissOverlay();
    if (way == 1) ads.hide();
    // The ad started in the frame above, so these 3000 ms complete its auto-close time.
    if (way == 2) ads.update(3000);
    EXPECT_FALSE(ads.overlayShown());
    ads.update(frameMs);
    EXPECT_EQ(take(), std::vector<std::string>{"adEnd"});
  }
  // Nothing shown: a hide ends nothing.
  ads.hide();
  ads.update(frameMs);
  EXPECT_TRUE(take().empty());
  // One hide came from way 1 and one from just above: a hide with nothing to end still counts, a
  // touch does not.
  EXPECT_EQ(ads.hideRequests(), 2);
}

TEST_F(StandInGenericAdsTest, ASecondAdCannotStartWhileOneShows) {
  ads.setDefaultResponse({AdOutcome::fill, 0});
  ads.show("interstitial", {});
  ads.show("interstitial", {});
  ads.update(frameMs);
  // Both shows fall due in the same update. The first takes the screen, the second reports an
  // error, and the first ad stays up.
  EXPECT_EQ(take(), (std::vector<std::string>{"adStart", "adStart!"}));
  EXPECT_TRUE(ads.overlayShown());
}

TEST_F(StandInGenericAdsTest, TracesItsRequestsButNeverTheNetworkOrTheAppId) {
  ads.setDefaultResponse({AdOutcome::fill, 0});
  ads.show("interstitial", {});
  ads.update(frameMs);
  ads.hide();
  ads.update(frameMs);
  // The start itself leaves no line, and the end is traced when its event is delivered.
  EXPECT_EQ(trace, (std::vector<std::string>{"generic ad show", "generic ad hide", "generic ad end"}));
  EXPECT_TRUE(ads.wasInitialisedWith("net", "0123456789abcdef01234567"));
  EXPECT_FALSE(ads.wasInitialisedWith("net", "other"));
}

}  // namespace
}  // namespace tiltwick::engine
