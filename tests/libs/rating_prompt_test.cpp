/*
 * Drives the rating prompt through a headless engine and checks what an offer leaves in the rating
 * file, the promote flag and the store requests. An offer returns at once, and the network probe
 * answers between frames. Offline, the count in the file goes up by one and no alert shows.
 * Online, the alert shows and the flag is cleared, and a later frame stores the answer: -1 to stop
 * asking, or the count plus one to ask later. The network and the answers are scripted, and
 * nothing moves until a test steps the frames.
 */
#include "libs/rate_app/rating_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/libs/services_fixture.h"
#include "tests/support/folder_events.h"

namespace tiltwick::libs::test {
namespace {

using engine::AlertChoice;

// Answers number the buttons from one in this order: 1 rates, 2 postpones and 3 declines.
const engine::AlertRecord kRatingAlert{
    "Please Rate This App", "How have you liked it so far?", {"Rate it now", "Remind me later", "No thanks"}};

struct RatingPromptTest : ::testing::Test {
  RatingPromptTest() { loadRateAppLib(f.engine(), f.shared); }
  RatingService& rating() { return *f.shared.rateAppLib; }
  // An offer, and the frames that bring the probe's answer, show the alert and answer it.
  void offer() {
    rating().offerRating();
    // The first frame brings the probe's answer and the alert, the second stores the player's
    // answer, and the third is to spare.
    f.h.step(3);
  }
  // Counts the questions put to the scripted probe, which shows whether an offer got as far as the
  // network.
  std::size_t probes() { return f.services().reachabilityScript->questions().size(); }

  ServicesFixture f;
};

TEST_F(RatingPromptTest, LoadingSetsTheFlagAndTouchesNothing) {
  EXPECT_TRUE(f.shared.promoteFlag);
  ASSERT_NE(f.shared.rateAppLib, nullptr);
  EXPECT_EQ(f.ratingFile(), "<missing>");
  EXPECT_TRUE(f.alerts().empty());
}

TEST_F(RatingPromptTest, StatusIsWhetherTheFileExistsWhateverItHolds) {
  EXPECT_FALSE(rating().checkRatingStatus());
  // Even -1 and an empty file count as existing: the status tells that there is a file, not that
  // an offer would lead to an alert.
  for (const char* text : {"3", "-1", "not a number", ""}) {
    f.writeRatingFile(text);
    EXPECT_TRUE(rating().checkRatingStatus()) << text;
  }
  EXPECT_EQ(probes(), 0u);
}

// Every way an offer can go, from what the file held, the network and the player's answer.
TEST_F(RatingPromptTest, EachOfferEndsAsItsRowSays) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    bool flag;
    bool online;
    std::optional<AlertChoice> answer;  // none: closed without a button
    std::string after;
    bool alert;
    bool flagAfter;
    bool ratingPage;
  };
  // A missing or damaged count is taken as 0, so the next count is 1. "1.5" also becomes 1: it is
  // not cut to 1 and raised to 2. Closing the alert writes nothing, so a missing file stays
  // missing. The flag goes off whenever the alert shows, whatever the answer, and stays on when
  // the offer ends before that.
  const Case cases[] = {
      {"flag off", "5", false, true, AlertChoice::clicked(1), "5", false, false, false},
      {"never again", "-1", true, true, AlertChoice::clicked(2), "-1", false, true, false},
      {"offline, fresh", std::nullopt, true, false, {}, "1", false, true, false},
      {"offline, counted", "5", true, false, {}, "6", false, true, false},
      {"offline, damaged", "junk", true, false, {}, "1", false, true, false},
      {"rate it now", "5", true, true, AlertChoice::clicked(1), "-1", true, false, true},
      {"remind me later", "5", true, true, AlertChoice::clicked(2), "6", true, false, false},
      {"remind me later, fresh", std::nullopt, true, true, AlertChoice::clicked(2), "1", true, false, false},
      {"no thanks", "5", true, true, AlertChoice::clicked(3), "-1", true, false, false},
      // The alert has no seventh button: the headless alert refuses the answer and stays open.
      {"a button it does not have", "5", true, true, AlertChoice::clicked(7), "5", true, false, false},
      {"closed", "5", true, true, AlertChoice::cancelled(), "5", true, false, false},
      {"closed, fresh", std::nullopt, true, true, {}, "<missing>", true, false, false},
      {"damaged, later", "1.5", true, true, AlertChoice::clicked(2), "1", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fixture for each row, because a shown alert clears the flag and the file keeps its count,
    // which would carry over into the next row.
    ServicesFixture g;
    loadRateAppLib(g.engine(), g.shared);
    // Has to follow the loading, which turns the flag on.
    g.shared.promoteFlag = c.flag;
    if (c.before) g.writeRatingFile(*c.before);
    g.setOnline(c.online);
    if (c.answer) g.services().alertScript->queueAnswer(*c.answer);

    g.shared.rateAppLib->offerRating();
    g.h.step(3);

    EXPECT_EQ(g.ratingFile(), c.after);
    EXPECT_EQ(g.alerts().size(), c.alert ? 1u : 0u);
    if (c.alert) {
      EXPECT_EQ(g.alerts()[0], kRatingAlert);
    }
    EXPECT_EQ(g.shared.promoteFlag, c.flagAfter);
    const auto& store = g.services().storePopups.requests();
    ASSERT_EQ(store.size(), c.ratingPage ? 1u : 0u);
    if (c.ratingPage) {
      EXPECT_EQ(store[0].page, engine::StorePage::rating);
      EXPECT_EQ(store[0].ids, thisAppRatingSettings().storeIds);
    }
  }
}

TEST_F(RatingPromptTest, TheProbeAsksThePortOfTheHostWithinTwoSeconds) {
  offer();
  ASSERT_EQ(probes(), 1u);
  EXPECT_EQ(f.services().reachabilityScript->questions()[0],
            (engine::ReachabilityQuestion{thisAppRatingSettings().probeHost, 80, 2000}));
}

// Offline offers leave the flag on, so three of them ask three times and count to 3. The online
// offer is the fourth question, and its alert clears the flag. The three offers after it end
// before the probe, so both the count and the number of questions stay at 4.
TEST_F(RatingPromptTest, OfflineOffersCountEveryTimeAndTheAlertComesOnceARun) {
  for (int i = 0; i < 3; ++i) offer();
  EXPECT_EQ(f.ratingFile(), "3");
  f.setOnline(true);
  f.services().alertScript->queueButton(2);
  offer();
  EXPECT_EQ(f.ratingFile(), "4");
  for (int i = 0; i < 3; ++i) offer();  // the title screen keeps offering
  EXPECT_EQ(f.ratingFile(), "4");
  EXPECT_EQ(f.alerts().size(), 1u);
  EXPECT_EQ(probes(), 4u);
}

// The first offer's question stands for all three, so one offline answer adds one to the count,
// not three. The scripted network is offline unless a test turns it on.
TEST_F(RatingPromptTest, AnOfferWhileItsProbeIsOutReturnsAtOnce) {
  rating().offerRating();
  EXPECT_TRUE(dynamic_cast<RatingPrompt&>(rating()).probePending());
  rating().offerRating();
  rating().offerRating();
  f.h.step(3);
  EXPECT_EQ(probes(), 1u);
  EXPECT_EQ(f.ratingFile(), "1");
}

TEST_F(RatingPromptTest, TheAnswerComesAfterTheOfferHasReturned) {
  f.setOnline(true);
  f.services().alertScript->queueButton(3);
  rating().offerRating();
  // Nothing has happened yet: the probe answers between frames, the alert later still.
  EXPECT_TRUE(f.alerts().empty());
  EXPECT_TRUE(f.shared.promoteFlag);
  // This frame brings the probe's answer and shows the alert. The flag is cleared here already,
  // before the player has answered, while the file stays untouched until the next frame.
  f.h.step();
  ASSERT_EQ(f.alerts().size(), 1u);
  EXPECT_FALSE(f.shared.promoteFlag);
  EXPECT_EQ(f.ratingFile(), "<missing>");
  f.h.step();
  EXPECT_EQ(f.ratingFile(), "-1");
}

// A kill during the write must leave the old count or the new one, never a part: every count is
// written beside the file and renamed over it, offline and after each answer alike.
TEST_F(RatingPromptTest, EveryCountIsRenamedIntoPlaceNeverWrittenInPlace) {
  struct Case {
    bool online;
    int button;  // 0: no alert
    const char* after;
  };
  for (const Case c : {Case{false, 0, "6"}, Case{true, 1, "-1"}, Case{true, 2, "6"}, Case{true, 3, "-1"}}) {
    SCOPED_TRACE(c.button);
    ServicesFixture g;
    loadRateAppLib(g.engine(), g.shared);
    g.writeRatingFile("5");
    g.setOnline(c.online);
    if (c.button) g.services().alertScript->queueButton(c.button);
    // Watching starts after the 5 is written, so that the events hold the prompt's own writes and
    // not the set-up.
    testing::FolderEvents events(g.h.documents());
    // Without a working watch, the check for writes in place would pass on an empty list.
    ASSERT_TRUE(events.watching());
    g.shared.rateAppLib->offerRating();
    g.h.step(3);
    events.collect();
    EXPECT_EQ(g.ratingFile(), c.after);
    // The list must hold this one name once, so a count stored twice for one offer fails as well.
    EXPECT_EQ(events.renamedInto, std::vector<std::string>{kRatingFileName});
    EXPECT_EQ(std::count(events.writtenInPlace.begin(), events.writtenInPlace.end(), kRatingFileName), 0);
  }
}

// Tries each way of storing a count: offline, and after each of the three buttons. The failed
// write must leave the folder in place and log one line, without stopping the engine.
TEST_F(RatingPromptTest, AnUnwritableFileEndsTheOfferWithNothingStored) {
  struct Case {
    bool online;
    int button;
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}, Case{true, 2}, Case{true, 3}}) {
    SCOPED_TRACE(c.button);
    ServicesFixture g;
    loadRateAppLib(g.engine(), g.shared);
    // A folder in the file's place: it cannot be read as the count nor replaced.
    std::filesystem::create_directories(g.h.documents() / kRatingFileName / "inside");
    g.setOnline(c.online);
    if (c.button) g.services().alertScript->queueButton(c.button);
    g.shared.rateAppLib->offerRating();
    g.h.step(3);
    EXPECT_TRUE(std::filesystem::is_directory(g.h.documents() / kRatingFileName));
    // Offline the flag stays on. Online the alert has cleared it, so the failed write does not
    // bring the alert back in this run.
    EXPECT_EQ(g.shared.promoteFlag, !c.online);
    ASSERT_EQ(g.h.logLines().size(), 1u);  // for the maintainer; the player is told nothing
    EXPECT_NE(g.h.logLines()[0].find("appRate.txt"), std::string::npos) << g.h.logLines()[0];
    g.h.step(30);  // the game goes on
  }
}

TEST_F(RatingPromptTest, OnAndroidTheAnswerRestoresTheSystemUi) {
  struct Case {
    std::optional<int> apiLevel;
    int button;  // 0: closed
    std::vector<std::string> modes;
  };
  // A button press sets the mode: low profile at API level 18, immersive sticky at 19, where
  // Android introduced it, and also when the level is unknown. Closing the alert sets none, so the
  // last row expects an empty history even on Android.
  const Case cases[] = {
      {18, 2, {"lowProfile"}}, {19, 1, {"immersiveSticky"}}, {std::nullopt, 3, {"immersiveSticky"}},
      {21, 0, {}},
  };
  for (const Case& c : cases) {
    ServicesFixture g;
    g.device().standInFor(androidPhone(c.apiLevel));
    loadRateAppLib(g.engine(), g.shared);
    g.setOnline(true);
    g.services().alertScript->queueAnswer(c.button ? AlertChoice::clicked(c.button) : AlertChoice::cancelled());
    g.shared.rateAppLib->offerRating();
    g.h.step(3);
    EXPECT_EQ(g.device().systemUiModeHistory(), c.modes) << c.button;
  }
  f.setOnline(true);
  f.services().alertScript->queueButton(2);
  offer();
  EXPECT_TRUE(f.device().systemUiModeHistory().empty());  // not on this desktop
}

// Drops a prompt twice: first while the probe is out, then while the alert waits for its answer.
// Both times the callback that is still due must not reach the destroyed object.
TEST_F(RatingPromptTest, APromptDroppedWhileItsProbeAndAlertAreOutIsNeverCalledBack) {
  auto other = loadOtherAppRateLib(f.engine(), f.shared);
  other->offerRating();
  // The probe has not answered yet. A callback that still ran would count an offline offer and
  // leave 1 in the file.
  other.reset();
  f.h.step(3);
  EXPECT_EQ(f.ratingFile(), "<missing>");

  f.setOnline(true);
  // Keeps the alert unanswered over the next frames, so that the prompt can be dropped between the
  // alert and its answer.
  f.services().alertScript->holdAnswers(true);
  other = loadOtherAppRateLib(f.engine(), f.shared);
  other->offerRating();
  f.h.step(2);
  ASSERT_EQ(f.alerts().size(), 1u);
  other.reset();
  f.services().alertScript->holdAnswers(false);
  // If this answer still reached the dropped prompt, the file would hold -1.
  f.services().alertScript->queueButton(3);
  f.h.step(2);
  EXPECT_EQ(f.ratingFile(), "<missing>");
}

}  // namespace
}  // namespace tiltwick::libs::test
