/*
 * Checks a Common object against a seeded generator, a scripted reachability probe and a clock the
 * tests set by hand. Common reads the time through a lambda over the fixture's `now`, so a test
 * moves time by assigning that field. Reachability answers are queued before the calls, and the
 * probe's recorded questions are compared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/particles/random_source.h"
#include "engine/services/reachability/scripted_reachability_probe.h"
#include "libs/common/common.h"

namespace tiltwick::libs {
namespace {

class CommonTest : public ::testing::Test {
 protected:
  engine::RandomSource random{12345};
  engine::ScriptedReachabilityProbe probe;
  double now = 1'700'000'000.4;
  // Members are built in declaration order, so `random` and `now` must stay above this line:
  // constructing Common already reads the clock and reseeds the generator.
  Common common{random, probe, {"probe.test"}, [this] { return now; }};
};

TEST_F(CommonTest, MakingItSeedsTheProcessGeneratorWithTheTimeInWholeSeconds) {
  // The clock's 1'700'000'000.4 loses its fraction, and the seed 12345 given to `random` no longer
  // has any effect.
  engine::RandomSource expected(1'700'000'000u);
  EXPECT_EQ(random.next(), expected.next());
}

TEST_F(CommonTest, GetRandomValueNeverFallsBelowLow) {
  std::set<double> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(common.getRandomValue(5, 5), 5);
    const double v = common.getRandomValue(10, 5);  // high below low: low up to low + 5
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 15);
    seen.insert(v);
  }
  // The seed comes from the fixed clock, so these 2000 draws are the same on each run and can be
  // required to hit all six values.
  EXPECT_EQ(seen, (std::set<double>{10, 11, 12, 13, 14, 15}));
}

TEST_F(CommonTest, CheckTimeDiffCountsInTheUnitAskedAndSecondsOtherwise) {
  now = 200'000;
  struct Case {
    const char* unit;
    bool rounded;
    double expected;
  };
  const double past = now - 5400;  // an hour and a half
  // 1.5 hours rounds to 2 and 5400 / 86400 = 0.0625 day rounds to 0; "week" and the empty unit
  // fall back to seconds.
  const Case cases[] = {
      {"sec", false, 5400},  {"min", false, 90},      {"hr", false, 1.5},   {"hr", true, 2},
      {"day", false, 5400.0 / 86400}, {"day", true, 0}, {"week", false, 5400}, {"", false, 5400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    EXPECT_DOUBLE_EQ(common.checkTimeDiff(past, c.unit, c.rounded), c.expected);
  }
}

TEST_F(CommonTest, IsConnectedToWWWAsksPort80WithinTwoSecondsOfTheDefaultOrGivenHost) {
  probe.queueAnswer(true);
  probe.queueAnswer(false);
  EXPECT_TRUE(common.isConnectedToWWW());
  EXPECT_FALSE(common.isConnectedToWWW("elsewhere.test"));
  const std::vector<engine::ReachabilityQuestion> expected{{"probe.test", 80, 2000},
                                                           {"elsewhere.test", 80, 2000}};
  EXPECT_EQ(probe.questions(), expected);
}

TEST_F(CommonTest, ShuffleKeepsTheElementsAndRepeatsItsPermutationWithinOneSecond) {
  std::vector<int> first(20), second(20);
  std::iota(first.begin(), first.end(), 0);
  // Offset by 100, so an equal permutation shows as second[i] == first[i] + 100.
  std::iota(second.begin(), second.end(), 100);
  std::vector<int>& same = common.shuffle(first);
  EXPECT_EQ(&same, &first);
  random.next();  // other draws between the calls do not matter: the shuffle reseeds
  now += 0.5;     // the same whole second
  common.shuffle(second);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(first, identity);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i] + 100);

  // The clock now reads 1'700'000'001.9: a new whole second, hence a new seed and another order.
  now += 1;
  std::vector<int> third(20);
  std::iota(third.begin(), third.end(), 0);
  common.shuffle(third);
  EXPECT_NE(third, first);
}

TEST_F(CommonTest, ShuffleRunsTimesTimesAndLeavesShortListsAlone) {
  std::vector<int> once{1, 2, 3, 4, 5, 6, 7, 8}, twice = once;
  common.shuffle(once);
  // Both start from one seed: the second pass moves on from where the first left the list.
  common.shuffle(twice, 2);
  EXPECT_NE(twice, once);
  std::vector<int> empty, single{7};
  EXPECT_TRUE(common.shuffle(empty).empty());
  EXPECT_EQ(common.shuffle(single, 3), std::vector<int>{7});
}

}  // namespace
}  // namespace tiltwick::libs
