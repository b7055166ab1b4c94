// The level loaders: ad pacing over a run, both turns frame by frame, the cleanup that leaves the
// table's own timers alone, and the loading text above the screen caps.
#include <gtest/gtest.h>

#include <vector>

#include "level-slots/level_table.h"
#include "screens/ad_pacing.h"
#include "screens/level_loader.h"
#include "table/table_scene.h"
#include "tests/screens/screens_fixture.h"

namespace tiltwick::screens::test {
namespace {

// What happens to the counter between loader entries.
enum class Step { start, adClosed };

struct PacingCase {
  const char* story;
  std::vector<Step> steps;
  std::vector<LoaderTurn> turns;  // one per start, in order
  int adCountAtEnd;
};

TEST(AdPacing, TheRunsSequencesOfPlainAndAdTurns) {
  using enum LoaderTurn;
  const Step S = Step::start, C = Step::adClosed;
  const PacingCase cases[] = {
      {"first start plain, second an ad turn", {S, S}, {plain, ad}, 3},
      {"after a close: plain, plain, ad", {S, S, C, S, S, S}, {plain, ad, plain, plain, ad}, 3},
      {"no close after a failed request: every start an ad turn", {S, S, S, S, S}, {plain, ad, ad, ad, ad}, 6},
      {"a close that comes late, after the table started", {S, S, S, C, S}, {plain, ad, ad, plain}, 1},
      {"a close before the first start", {C, S, S, S}, {plain, plain, ad}, 3},
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.story);
    int adCount = 1;  // as the start-up leaves it
    std::vector<LoaderTurn> turns;
    for (Step step : c.steps) {
      if (step == Step::adClosed) {
        adCount = 0;
        continue;
      }
      const LoaderPacing pacing = paceLoaderEntry(adCount);
      EXPECT_EQ(pacing.adCount, adCount + 1);
      adCount = pacing.adCount;
      turns.push_back(pacing.turn);
    }
    EXPECT_EQ(turns, c.turns);
    EXPECT_EQ(adCount, c.adCountAtEnd);
  }
}

// A run from the real start-up, with the ad requests recorded by frame since the loader's entry
// and, optionally, the ad closed at a given frame of the wait.
class LoaderRun {
 public:
  LoaderRun() {
    game.shared.showAd = [this] { requests.push_back(framesSinceEntry()); };
  }
  long framesSinceEntry() { return game.engine().frameCount() - entryFrame; }
  // Enters the loader (as a level button would, without the page) and runs its first frame.
  void enterLoader(int level) {
    game.h.enter(level_slots::levelNumbered(level)->slot.loaderName());
    entryFrame = game.engine().frameCount();
  }
  // Steps until the table of the level is current; the frames that took, since the entry.
  long framesUntil(const std::string& scene, long limit = 400, long closeAdAt = -1) {
    while (game.scene() != scene && framesSinceEntry() < limit) {
      game.h.step();
      if (framesSinceEntry() == closeAdAt) game.shared.adCount = 0;
    }
    return framesSinceEntry();
  }
  LevelLoader& loader() { return game.current<LevelLoader>(); }

  Game game;
  std::vector<long> requests;
  long entryFrame = 0;
};

struct TurnCase {
  const char* story;
  int adCountBefore;
  long closeAdAt;  // frame of the wait the ad closes on; -1 for never
  LoaderTurn turn;
  const char* text;
  float textSize;
  long proceedsAt;
  std::vector<long> requests;
};

TEST(LevelLoader, EachTurnShowsItsTextAsksForTheAdOnceAndGoesOnWhenItShould) {
  using enum LoaderTurn;
  const TurnCase cases[] = {
      {"first start: plain", 1, -1, plain, "LOADING", 80, 15, {}},
      {"second start: the ad never closes", 2, -1, ad, "LOADING AD", 60, 255, {30}},
      {"closed 3.2 s in: the check at 4 s", 2, 96, ad, "LOADING AD", 60, 120, {30}},
      {"closed before the request: the first check", 2, 10, ad, "LOADING AD", 60, 30, {30}},
      {"closed just after the last check", 5, 241, ad, "LOADING AD", 60, 255, {30}},
      {"closed on a check's own frame waits for the next", 2, 60, ad, "LOADING AD", 60, 90, {30}},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.story);
    LoaderRun run;
    run.game.shared.adCount = c.adCountBefore;
    run.enterLoader(7);
    LevelLoader& loader = run.loader();
    EXPECT_EQ(loader.turn(), c.turn);
    EXPECT_EQ(run.game.shared.adCount, c.adCountBefore + 1);
    ASSERT_NE(loader.loadingText(), nullptr);
    EXPECT_EQ(loader.loadingText()->text(), c.text);
    EXPECT_EQ(loader.loadingText()->style().size, c.textSize);
    EXPECT_EQ(run.framesUntil("level7", 400, c.closeAdAt), c.proceedsAt);
    EXPECT_EQ(run.requests, c.requests);
    EXPECT_EQ(run.game.find("loadingText"), nullptr);
  }
}

TEST(LevelLoader, EveryLoaderIsRegisteredUnderItsNameAndLeadsToItsOwnTable) {
  Game game;
  for (const level_slots::Level& level : level_slots::kLevels) {
    const std::string loaderName = "load-level-" + std::to_string(level.slot.levelNumber);
    const std::string tableName = "level" + std::to_string(level.slot.levelNumber);
    SCOPED_TRACE(loaderName);
    game.shared.adCount = 0;  // a plain turn every time
    game.h.enter(loaderName);
    ASSERT_EQ(game.scene(), loaderName);
    EXPECT_EQ(game.current<LevelLoader>().targetScene(), tableName);
    game.h.step(15);
    EXPECT_EQ(game.scene(), tableName);
    EXPECT_EQ(game.current<table::TableScene>().state().levelNumber, level.slot.levelNumber);
  }
}

TEST(LevelLoader, TheTablesOwnTimersSurviveTheLoadersCleanInEitherOrder) {
  // The manager builds the table first and cleans the loader when the fade ends.
  {
    LoaderRun run;
    run.enterLoader(7);
    run.framesUntil("level7");
    auto& table = run.game.current<table::TableScene>();
    run.game.finishFade();  // the loader's clean has run
    const long before = table.collectionsRun();
    run.game.h.step(60);
    EXPECT_EQ(table.collectionsRun() - before, 2);
  }
  // The loader cleaned before the table is built: the table still keeps its timer, and the
  // loader's own timers are gone with the clean.
  {
    LoaderRun run;
    run.enterLoader(7);
    LevelLoader& loader = run.loader();
    loader.clean();
    run.game.h.step(20);
    EXPECT_EQ(run.game.scene(), "load-level-7");
    run.game.h.enter("level7");
    auto& table = run.game.current<table::TableScene>();
    run.game.h.step(60);
    EXPECT_EQ(table.collectionsRun(), 2);
  }
}

TEST(LevelLoader, ATimerOfAnotherOwnerSurvivesTheLoaderProceedingAndCleaning) {
  LoaderRun run;
  run.enterLoader(3);
  int calls = 0;
  engine::TaskHandle other = run.game.engine().frameTimers().schedule(1.0 / 30, [&] { ++calls; }, 0);
  run.framesUntil("level3");
  run.game.finishFade();
  const int before = calls;
  run.game.h.step(5);
  EXPECT_EQ(calls - before, 5);
}

TEST(LevelLoader, TheLoadingTextStandsOnTheStageAboveTheCapsInItsBox) {
  LoaderRun run;
  run.enterLoader(1);
  engine::TextLabel* text = run.loader().loadingText();
  ASSERT_NE(text, nullptr);
  engine::Group& stage = run.game.engine().gameLayer();
  EXPECT_EQ(text->parent(), &stage);
  EXPECT_GT(stage.indexOf(text), stage.indexOf(run.game.find("upperCap")));
  EXPECT_GT(stage.indexOf(text), stage.indexOf(run.game.find("lowerCap")));
  EXPECT_EQ(text->box().left, 0);
  EXPECT_EQ(text->box().top, 462);
  EXPECT_EQ(text->box().width, 600);
  EXPECT_EQ(text->box().height, 200);
  EXPECT_EQ(text->style().align, engine::TextAlign::center);
  EXPECT_EQ(text->style().color.a, 255);
  // The black rectangle is the root's only child and fades with it.
  EXPECT_EQ(run.loader().view().numChildren(), 1u);
  EXPECT_EQ(run.loader().blackRect()->contentSize().width, 768);
}

TEST(LevelLoader, CleanTakesAwayItsLoadingTextWhenItIsStillThere) {
  LoaderRun run;
  run.game.shared.adCount = 2;
  run.enterLoader(1);
  ASSERT_NE(run.game.find("loadingText"), nullptr);
  // Something else asks for a scene during the wait; the loader is cleaned before it proceeds.
  run.game.engine().scenes().gotoScene("main-screen", engine::Effect::crossfade);
  run.game.h.step();
  run.game.finishFade();
  EXPECT_EQ(run.game.scene(), "main-screen");
  EXPECT_EQ(run.game.find("loadingText"), nullptr);
  run.game.h.step(300);
  EXPECT_TRUE(run.requests.empty());  // its clean cancelled the request due on frame 30
  EXPECT_EQ(run.game.scene(), "main-screen");
}

}  // namespace
}  // namespace tiltwick::screens::test
