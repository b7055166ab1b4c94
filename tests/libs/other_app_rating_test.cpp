/*
 * Compares the rating prompt for this game with the one for another app. Both are loaded on one
 * engine and one shared state, so they use the same rating file and the same promote flag. A test
 * sets the platform and queues an alert button, calls offerRating and steps a few frames before it
 * reads the probe's questions, the alerts, the flag and the file.
 */
#include <gtest/gtest.h>

#include "libs/rate_app/rate_app_lib.h"
#include "tests/libs/services_fixture.h"

namespace tiltwick::libs::test {
namespace {

TEST(OtherAppRating, LoadingSetsTheFlagAndPublishesNothing) {
  ServicesFixture f;
  loadRateAppLib(f.engine(), f.shared);
  const auto published = f.shared.rateAppLib;
  // Lowered by hand, so finding it raised afterwards proves that the second load set it.
  f.shared.promoteFlag = false;
  auto other = loadOtherAppRateLib(f.engine(), f.shared);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(f.shared.promoteFlag);
  EXPECT_EQ(f.shared.rateAppLib, published);
  EXPECT_FALSE(other->checkRatingStatus());
  // The loaded object gives a new answer once the file holds 2, so the status follows the file and
  // is not fixed at loading.
  f.writeRatingFile("2");
  EXPECT_TRUE(other->checkRatingStatus());
}

TEST(OtherAppRating, ItsSettingsDifferFromThisGamesWhereTheyShould) {
  const RatingPromptSettings& mine = thisAppRatingSettings();
  const RatingPromptSettings& other = otherAppRatingSettings();
  EXPECT_NE(other.storeIds.appStoreId, mine.storeIds.appStoreId);
  EXPECT_NE(other.storeIds.androidPackageName, mine.storeIds.androidPackageName);
  EXPECT_NE(other.probeHost, mine.probeHost);
  EXPECT_EQ(mine.storeIds.androidPackageName, "com.quillsend.tiltwickfree");
  EXPECT_FALSE(mine.storeIds.nookEan.empty());
  EXPECT_TRUE(other.storeIds.nookEan.empty());
  EXPECT_EQ(mine.storeIds.supportedAndroidStores,
            (std::vector<std::string>{"google", "samsung", "amazon", "nook"}));
  EXPECT_EQ(other.storeIds.supportedAndroidStores,
            (std::vector<std::string>{"google", "samsung", "amazon"}));
  EXPECT_EQ(other.probePort, 80);
  EXPECT_EQ(other.probeTimeoutMs, mine.probeTimeoutMs);
}

// One offer answered "Rate it now" with the network unreachable, by each prompt on each platform.
TEST(OtherAppRating, OnAndroidItShowsTheAlertWithoutAProbe) {
  struct Case {
    const char* name;
    bool other;
    bool android;
    std::size_t probes;
    bool alert;
    std::string after;
  };
  const Case cases[] = {
      {"this game, desktop", false, false, 1, false, "1"},
      {"this game, Android", false, true, 1, false, "1"},
      {"other app, desktop", true, false, 1, false, "1"},
      {"other app, Android", true, true, 0, true, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesFixture f;
    if (c.android) f.device().standInFor(androidPhone(23));
    // Queued in every case, though only the last one shows an alert that can use it.
    f.services().alertScript->queueButton(1);
    loadRateAppLib(f.engine(), f.shared);
    auto other = loadOtherAppRateLib(f.engine(), f.shared);
    // Both prompts are loaded in each case and just one is asked, so the unused one is present but
    // must not add a probe or an alert.
    RatingService& prompt = c.other ? *other : *f.shared.rateAppLib;
    prompt.offerRating();
    f.h.step(3);
    const auto& questions = f.services().reachabilityScript->questions();
    ASSERT_EQ(questions.size(), c.probes);
    if (c.probes) {
      EXPECT_EQ(questions[0].host,
                (c.other ? otherAppRatingSettings() : thisAppRatingSettings()).probeHost);
    }
    // Where the probe finds no network, the offer is counted as "1" with no alert and the flag
    // stays up for another try. On Android the other app skips the probe, so the alert appears,
    // the flag drops, and "Rate it now" stores -1 and opens the store popup.
    EXPECT_EQ(f.alerts().size(), c.alert ? 1u : 0u);
    EXPECT_EQ(f.shared.promoteFlag, !c.alert);
    EXPECT_EQ(f.ratingFile(), c.after);
    if (c.alert) {
      const auto& store = f.services().storePopups.requests();
      ASSERT_EQ(store.size(), 1u);
      EXPECT_EQ(store[0].ids, otherAppRatingSettings().storeIds);
    }
  }
}

TEST(OtherAppRating, BothPromptsShareTheFlagAndTheCount) {
  ServicesFixture f;
  f.device().standInFor(androidPhone(std::nullopt));
  loadRateAppLib(f.engine(), f.shared);
  auto other = loadOtherAppRateLib(f.engine(), f.shared);
  f.writeRatingFile("4");
  // Button 2 leaves the prompt active: the count goes from 4 to 5 instead of to -1.
  f.services().alertScript->queueButton(2);
  other->offerRating();
  f.h.step(3);
  EXPECT_EQ(f.ratingFile(), "5");
  // With the network reachable, only the lowered flag can hold back this game's prompt, and the
  // count stays at 5.
  f.setOnline(true);
  f.shared.rateAppLib->offerRating();  // the flag is down: no second alert this run
  f.h.step(3);
  EXPECT_EQ(f.alerts().size(), 1u);
  EXPECT_EQ(f.ratingFile(), "5");
}

}  // namespace
}  // namespace tiltwick::libs::test
