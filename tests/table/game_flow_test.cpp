// Whole games on the real table: hits, drains, the best result and its banners, EDIT LEVEL and
// the leave.
#include <gtest/gtest.h>

#include "tests/table/game_flow_fixture.h"

namespace tiltwick::table::test {
namespace {

constexpr const char* kChime = "sound-chime-02.wav";
constexpr const char* kDrop = "soundfx_beepdrop-1.wav";
constexpr const char* kScore = "soundfx_score_1.wav";
constexpr const char* kClick = "sound-buttonpress-2.wav";

// Cells of the layouts below, apart in row 5: columns 6, 2 and 10.
constexpr int kCellA = 50, kCellB = 46, kCellC = 54;

class GameFlow : public GameFlowTest {
 protected:
  void hitCell(int index, float speed = 600) {
    const GridCell cell = cellOfIndex(mainBlockGrid(), index);
    hitBlockAt(cell.row, cell.column, speed);
  }
  // The game of the layout in cells A and B ended, with the menu overlay opened beforehand so
  // that EDIT LEVEL can follow before the banner.
  void clearTheLayout() {
    tapMenuButton();
    hitCell(kCellA);
    hitCell(kCellB);
  }
  void loseTheLastBall() {
    for (int ball = 1; ball <= 3; ++ball) drainBall();
    tapMenuButton();
    drainBall(0);
  }
  void expectNoBanner() {
    EXPECT_FALSE(banner(OverlayBanner::newBest));
    EXPECT_FALSE(banner(OverlayBanner::complete));
    EXPECT_FALSE(banner(OverlayBanner::failed));
  }
};

TEST_F(GameFlow, GameInProgressNeedsBallsLeftAndBlocksStanding) {
  f.enter("level1", 1);
  struct Case {
    int ball, placed, cleared;
    bool expected;
  };
  const Case cases[] = {{1, 0, 0, false}, {1, 5, 0, true}, {4, 5, 3, true}, {5, 5, 3, false}, {2, 5, 5, false}};
  for (const Case& c : cases) {
    game().currentBall = c.ball;
    state().blocksPlaced = c.placed;
    game().blocksCleared = c.cleared;
    EXPECT_EQ(scene().game().gameInProgress(), c.expected) << c.ball << " " << c.placed << " " << c.cleared;
  }
}

TEST_F(GameFlow, OneBlockOnTheFirstBallIsANewBestWithStarsDustChimeAndTheRatingOffer) {
  f.enter("level1", 30);
  pickPalette(12);
  tapCell(2, 3);
  tapCloseEditor();
  ASSERT_FALSE(scene().isEditorOpen());
  f.launch(0);
  f.h.step(10);
  f.h.audio().clearPlays();

  hitBlockAt(2, 3, 700);
  // The contact's own sound first, by the speed, then the block's.
  const std::vector<std::string> sounds = playedSounds();
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(sounds[sounds.size() - 2].rfind("soundfx_hit_0", 0), 0u) << sounds[sounds.size() - 2];
  EXPECT_EQ(sounds.back(), kScore);
  EXPECT_EQ(scene().placedBlocks().count(), 0);
  EXPECT_EQ(game().blocksCleared, 1);
  EXPECT_EQ(game().gameResult, 1);
  EXPECT_FALSE(scene().gameInProgress());
  // Written at once; the best to beat stays what the game began with.
  EXPECT_EQ(file("level1highscore.txt"), "1");
  EXPECT_EQ(file("level1.txt"), "level1");
  EXPECT_EQ(game().loadedHighScore, 5);

  f.h.step(59);
  expectNoBanner();
  EXPECT_FALSE(scene().overlay().isShown());
  EXPECT_EQ(starAlphas(), kAllDim);
  f.h.step(1);
  EXPECT_TRUE(scene().overlay().isShown());
  EXPECT_TRUE(banner(OverlayBanner::newBest));
  EXPECT_FALSE(banner(OverlayBanner::menuHeading));
  EXPECT_EQ(starAlphas(), kAllLit);
  for (const char* dust : {"E1", "E2", "E3", "E4"}) EXPECT_TRUE(emitterActive(dust)) << dust;
  EXPECT_EQ(played(kChime), 1);
  EXPECT_EQ(played(kDrop), 0);

  f.h.step(28);
  EXPECT_EQ(rating.offers, 0);
  f.h.step(4);
  EXPECT_EQ(rating.offers, 1);
  f.h.step(60);
  EXPECT_EQ(rating.offers, 1);
  // The stars stay over the dust while the banner shows.
  engine::Group& stars = scene().starGroup();
  EXPECT_EQ(stars.child(stars.numChildren() - 1), scene().stars().star(4));
}

TEST_F(GameFlow, LaunchedBallKnocksOutTheBlockInItsPath) {
  // Row 2, column 8 lies on the way of a fully pulled launch round the top of the arch.
  startGame({{cellIndex(mainBlockGrid(), 2, 8), 12}});
  f.launch(130);
  for (int frame = 0; frame < 40 && game().blocksCleared == 0; ++frame) f.h.step();
  EXPECT_EQ(game().blocksCleared, 1);
  EXPECT_EQ(file("level1highscore.txt"), "1");
  EXPECT_EQ(played(kScore), 1);
}

TEST_F(GameFlow, CompletionAgainstTheStoredBest) {
  struct Case {
    const char* storedBest;
    int ballsLostFirst;
    OverlayBanner expected;
    const char* fileAfter;
    std::vector<float> starsAfter;
  };
  const Case cases[] = {
      {"2", 1, OverlayBanner::complete, "2", {1, 1, 1, 0.25f}},   // equal: no new best
      {"2", 0, OverlayBanner::newBest, "1", kAllLit},             // one ball fewer
      {"3", 3, OverlayBanner::complete, "3", {1, 1, 0.25f, 0.25f}},  // worse
      {"x", 0, OverlayBanner::newBest, "1", kAllLit},             // a damaged best reads as none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBest + std::string(" lost ") + std::to_string(c.ballsLostFirst));
    startGame({{kCellA, 4}}, 10, c.storedBest);
    EXPECT_EQ(file("level10highscore.txt"), c.storedBest);  // the entry writes nothing
    for (int i = 0; i < c.ballsLostFirst; ++i) drainBall();
    f.h.audio().clearPlays();
    hitCell(kCellA);
    EXPECT_EQ(file("level10highscore.txt"), c.fileAfter);
    f.h.step(60);
    EXPECT_TRUE(banner(c.expected));
    EXPECT_EQ(played(kChime), c.expected == OverlayBanner::newBest ? 1 : 0);
    EXPECT_EQ(played(kDrop), c.expected == OverlayBanner::newBest ? 0 : 1);
    EXPECT_EQ(starAlphas(), c.starsAfter);
    f.h.step(40);
    EXPECT_EQ(rating.offers, 0);  // only level 1 offers
  }
}

TEST_F(GameFlow, FourthBallLostEndsTheGameWithTheBannerTheStoredBestChooses) {
  struct Case {
    const char* storedBest;
    OverlayBanner expected;
  };
  for (const Case& c : {Case{"5", OverlayBanner::failed}, Case{"3", OverlayBanner::complete}}) {
    SCOPED_TRACE(c.storedBest);
    startGame({{kCellA, 4}, {kCellB, 9}}, 1, c.storedBest);
    hitCell(kCellA);
    const char* counts[] = {"2 of 4", "3 of 4", "4 of 4"};
    for (const char* count : counts) {
      drainBall(0);
      EXPECT_EQ(ballCountText(), count);
      EXPECT_TRUE(game().ballLost);
      f.h.step(60);
      EXPECT_FALSE(game().ballLost);
      EXPECT_TRUE(scene().laneGate().isOpen());
      EXPECT_NEAR(f.ball().x, kBallStartX, 1);
      EXPECT_LT(f.ball().y, 700);  // back above the plunger
      f.h.step(2);
    }
    f.h.audio().clearPlays();
    drainBall(0);
    EXPECT_EQ(game().currentBall, 5);
    EXPECT_EQ(ballCountText(), "4 of 4");
    f.h.step(59);
    expectNoBanner();
    f.h.step(1);
    EXPECT_TRUE(banner(c.expected));
    EXPECT_EQ(played(kDrop), 1);
    f.h.step(30);
    EXPECT_GT(f.ball().y, 950);  // not put back
    EXPECT_TRUE(game().ballLost);
    EXPECT_EQ(ballCountText(), "4 of 4");
    EXPECT_EQ(file("level1highscore.txt"), c.storedBest);
    EXPECT_EQ(rating.offers, 0);
  }
}

TEST_F(GameFlow, SecondDrainContactBeforeThePutBackCountsNothing) {
  startGame({{kCellA, 4}});
  drainBall(10);
  EXPECT_FLOAT_EQ(f.ballBody().linearDamping(), 4);
  EXPECT_FLOAT_EQ(f.ballBody().angularDamping(), 4);
  moveBall(295, 900);
  f.h.step(2);
  drainBall(10);
  EXPECT_EQ(game().currentBall, 2);
  EXPECT_EQ(ballCountText(), "2 of 4");
  f.h.step(45);
  EXPECT_FALSE(game().ballLost);
  EXPECT_FLOAT_EQ(f.ballBody().linearDamping(), 0);
  EXPECT_EQ(game().currentBall, 2);
}

TEST_F(GameFlow, BallDrainedAfterTheLastBlockIsDampedAndStaysDown) {
  startGame({{kCellA, 4}});
  hitCell(kCellA);
  f.h.step(60);
  ASSERT_TRUE(banner(OverlayBanner::newBest));
  drainBall(90);
  EXPECT_TRUE(game().ballLost);
  EXPECT_FLOAT_EQ(f.ballBody().linearDamping(), 4);
  EXPECT_EQ(game().currentBall, 1);
  EXPECT_EQ(ballCountText(), "1 of 4");
  EXPECT_GT(f.ball().y, 950);
  EXPECT_TRUE(banner(OverlayBanner::newBest));
  EXPECT_FALSE(banner(OverlayBanner::complete));
}

TEST_F(GameFlow, LeavingWithinSixtyFramesOfTheLastBlockShowsNoBannerButKeepsTheBest) {
  startGame({{kCellA, 4}});
  tapMenuButton();  // the overlay is open before the game ends, so REPLAY can be reached
  ASSERT_TRUE(scene().overlay().isShown());
  hitCell(kCellA);
  f.h.step(30);
  TableScene* table = &scene();
  tapReplay();
  EXPECT_TRUE(f.engine().frameTimers().isEmpty());
  EXPECT_FALSE(table->overlay().isBannerShown(OverlayBanner::newBest));
  EXPECT_EQ(file("level1highscore.txt"), "1");
  EXPECT_EQ(file("level1.txt"), "level1");
  f.h.step(120);
  EXPECT_EQ(entries["load-level-1"], 1);
  EXPECT_EQ(rating.offers, 0);
  EXPECT_EQ(played(kChime), 0);
}

TEST_F(GameFlow, LeavingBeforeTheRatingOfferCancelsIt) {
  startGame({{kCellA, 4}});
  hitCell(kCellA);
  f.h.step(60);
  ASSERT_TRUE(banner(OverlayBanner::newBest));
  f.h.step(10);
  tapMenuButton();  // no game in progress: only a click, the banner stays
  EXPECT_TRUE(banner(OverlayBanner::newBest));
  tapReplay();
  f.h.step(120);
  EXPECT_EQ(entries["load-level-1"], 1);
  EXPECT_EQ(rating.offers, 0);
}

TEST_F(GameFlow, RatingOfferWithoutARatingServiceIsSkipped) {
  f.shared.rateAppLib = nullptr;
  startGame({{kCellA, 4}});
  hitCell(kCellA);
  f.h.step(60 + 40);
  EXPECT_TRUE(banner(OverlayBanner::newBest));
  EXPECT_EQ(rating.offers, 0);
}

TEST_F(GameFlow, EditLevelInTheMiddleOfAGameResetsItAndBringsTheBlocksBack) {
  startGame({{kCellA, 4}, {kCellB, 9}, {kCellC, 20}}, 1, "3");
  hitCell(kCellA);
  drainBall(0);
  ASSERT_EQ(ballCountText(), "2 of 4");
  tapMenuButton();
  ASSERT_TRUE(banner(OverlayBanner::menuHeading));
  f.h.audio().clearPlays();
  tapEditLevel();
  EXPECT_EQ(played(kClick), 1);
  EXPECT_EQ(scene().placedBlocks().count(), 3);
  EXPECT_EQ(state().blocksPlaced, 3);
  EXPECT_EQ(game().currentBall, 1);
  EXPECT_EQ(game().displayedBall, 1);
  EXPECT_EQ(game().gameResult, 0);
  EXPECT_EQ(game().blocksCleared, 0);
  EXPECT_FALSE(game().ballLost);
  EXPECT_EQ(ballCountText(), "1 of 4");
  EXPECT_NEAR(f.ball().x, kBallStartX, 1);
  EXPECT_LT(f.ball().y, 700);
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_TRUE(scene().paletteGroup().isVisible());
  EXPECT_TRUE(scene().laneGate().isOpen());
  EXPECT_FALSE(scene().overlay().isShown());
  EXPECT_FALSE(banner(OverlayBanner::menuHeading));
  EXPECT_EQ(game().loadedHighScore, 3);  // a game broken off leaves the best as it was
  EXPECT_EQ(file("level1highscore.txt"), "3");
  EXPECT_EQ(starAlphas(), (std::vector<float>{1, 1, 0.25f, 0.25f}));
  // The put-back due from the drain went with the game: the ball stays where EDIT LEVEL put it.
  f.h.step(60);
  EXPECT_NEAR(f.ball().x, kBallStartX, 1);
  EXPECT_LT(f.ball().y, 700);
  // The overlay stays above the blocks it brought back.
  engine::Group& level = scene().levelGroup();
  EXPECT_EQ(level.child(level.numChildren() - 1), &scene().menuOverlay());
}

TEST_F(GameFlow, EditLevelAfterANewBestMakesItTheBestToBeat) {
  startGame({{kCellA, 4}});
  drainBall();
  hitCell(kCellA);  // on ball 2
  ASSERT_EQ(file("level1highscore.txt"), "2");
  f.h.step(60);
  ASSERT_TRUE(banner(OverlayBanner::newBest));
  const std::vector<float> threeLit{1, 1, 1, 0.25f};
  ASSERT_EQ(starAlphas(), threeLit);

  tapEditLevel();
  EXPECT_EQ(game().loadedHighScore, 2);
  EXPECT_EQ(starAlphas(), threeLit);  // the stars keep their look
  for (const char* dust : {"E1", "E2", "E3", "E4"}) EXPECT_FALSE(emitterActive(dust)) << dust;
  f.h.step();
  // The stars are no longer raised once the banner is gone.
  EXPECT_FALSE(banner(OverlayBanner::newBest));
  tapCloseEditor();
  ASSERT_FALSE(scene().isEditorOpen());

  // The same two balls again: equal to the best, no new best.
  drainBall();
  f.h.audio().clearPlays();
  hitCell(kCellA);
  f.h.step(60);
  EXPECT_TRUE(banner(OverlayBanner::complete));
  EXPECT_EQ(played(kDrop), 1);
  EXPECT_EQ(file("level1highscore.txt"), "2");

  tapEditLevel();
  EXPECT_EQ(game().loadedHighScore, 2);
  tapCloseEditor();
  hitCell(kCellA);  // on ball 1
  EXPECT_EQ(file("level1highscore.txt"), "1");
  f.h.step(60);
  EXPECT_TRUE(banner(OverlayBanner::newBest));
  EXPECT_EQ(starAlphas(), kAllLit);
}

// EDIT LEVEL leaves the game behind: a put-back still due from its drain would pull the ball,
// relaunched meanwhile, back to the plunger.
TEST_F(GameFlow, EditLevelCancelsThePutBackOfTheGameItLeaves) {
  startGame({{kCellA, 4}, {kCellB, 9}});
  drainBall(0);
  ASSERT_TRUE(game().ballLost);
  tapMenuButton();
  tapEditLevel();
  tapCloseEditor();
  ASSERT_FALSE(scene().isEditorOpen());
  f.launch(100);
  // Frame by frame well past the time the put-back was due: once out through the one-way gate, the
  // ball never stands in the shooter lane again.
  bool leftTheLane = false;
  for (int frame = 0; frame < 70; ++frame) {
    f.h.step();
    if (!inShooterLane(f.ball()))
      leftTheLane = true;
    else
      EXPECT_FALSE(leftTheLane) << "put back on frame " << frame;
  }
  EXPECT_TRUE(leftTheLane);
  EXPECT_FALSE(game().ballLost);
}

// Nor does the banner of the game left come over the freshly opened editor, with its sound and,
// after a new best in level 1, its rating offer; the best is already saved. The scene's other
// timers run on.
TEST_F(GameFlow, EditLevelCancelsTheBannerOfTheGameItLeavesAndNothingElse) {
  struct Case {
    const char* what;
    bool byLosingTheBalls;
    const char* bestAfter;
  };
  const Case cases[] = {
      {"the last block on the first ball", false, "1"},
      {"the fourth ball lost", true, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame({{kCellA, 4}, {kCellB, 9}}, 1, "5");
    const int offers = rating.offers;
    if (c.byLosingTheBalls)
      loseTheLastBall();
    else
      clearTheLayout();
    ASSERT_FALSE(scene().gameInProgress());
    f.h.step(30);
    const long collections = scene().collectionsRun();
    f.h.audio().clearPlays();
    tapEditLevel();
    ASSERT_TRUE(scene().isEditorOpen());
    f.h.step(120);
    expectNoBanner();
    EXPECT_FALSE(scene().overlay().isShown());
    EXPECT_EQ(played(kChime), 0);
    EXPECT_EQ(played(kDrop), 0);
    EXPECT_EQ(rating.offers, offers);
    EXPECT_EQ(file("level1highscore.txt"), c.bestAfter);
    EXPECT_EQ(scene().collectionsRun(), collections + 4);
    // The next game ends with its own banner.
    tapCloseEditor();
    clearTheLayout();
    f.h.step(60);
    EXPECT_TRUE(scene().overlay().isShown());
  }
}

// An edit touches neither ballLost nor the ball: a ball that drained while no block stood lies in
// the drain until the editor closes on a layout with blocks, which puts it back, unless its own
// put-back is still due (then that one brings it, and only that one).
TEST_F(GameFlow, ClosingTheEditorBringsBackABallThatDrainedWhileNoBlockStood) {
  struct Case {
    const char* what;
    bool byPlunger;
    int framesAfterDrain;
  };
  const Case cases[] = {
      {"close button, the put-back long gone", false, 62},
      {"plunger touch, the put-back long gone", true, 62},
      {"close button, the put-back still due", false, 10},
      {"plunger touch, the put-back still due", true, 10},
  };
  const GridCell cellA = cellOfIndex(mainBlockGrid(), kCellA);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startGame({{kCellA, 4}});
    tapMenuButton();
    tapEditLevel();
    pickPalette(1);
    tapCell(cellA.row, cellA.column);
    ASSERT_EQ(state().blocksPlaced, 0);
    drainBall(c.framesAfterDrain);
    ASSERT_TRUE(game().ballLost);
    pickPalette(12);
    tapCell(cellA.row, cellA.column);
    ASSERT_TRUE(game().ballLost);  // the edit itself leaves it

    if (c.byPlunger) {
      f.h.down(7, 561, 770);
      f.h.step();
    } else {
      tapCloseEditor();
    }
    ASSERT_FALSE(scene().isEditorOpen());
    const bool putBackDue = c.framesAfterDrain < 60;
    EXPECT_EQ(game().ballLost, putBackDue);
    EXPECT_EQ(inShooterLane(f.ball()), !putBackDue);
    if (putBackDue) {
      f.h.step(60 - c.framesAfterDrain);
      EXPECT_FALSE(game().ballLost);
      EXPECT_TRUE(inShooterLane(f.ball()));
    }
    EXPECT_TRUE(scene().laneGate().isOpen());
    EXPECT_EQ(game().currentBall, 1);
    if (c.byPlunger) {
      f.h.up(7, 561, 770);
      f.h.step();
    }
  }
}

TEST_F(GameFlow, StaleBestOnlyBeatenByFewerBallsThanTheFileHolds) {
  startGame({{kCellA, 4}}, 1, "2");
  ASSERT_EQ(starAlphas(), (std::vector<float>{1, 1, 1, 0.25f}));
  tapMenuButton();
  tapEditLevel();
  EXPECT_EQ(game().loadedHighScore, 2);
  tapCloseEditor();
  drainBall();
  drainBall();
  hitCell(kCellA);  // on ball 3
  EXPECT_EQ(file("level1highscore.txt"), "2");
  f.h.step(60);
  EXPECT_TRUE(banner(OverlayBanner::complete));
  EXPECT_FALSE(banner(OverlayBanner::newBest));
  EXPECT_EQ(starAlphas(), (std::vector<float>{1, 1, 1, 0.25f}));
}

TEST_F(GameFlow, MarkerIsWrittenAtTheFirstCompletionOnly) {
  ASSERT_TRUE(docs().replace("level1.txt", "kept"));
  startGame({{kCellA, 4}});
  hitCell(kCellA);
  EXPECT_EQ(file("level1.txt"), "kept");
}

TEST_F(GameFlow, MenuButtonOnlyClicksOnceTheGameIsOver) {
  startGame({{kCellA, 4}});
  hitCell(kCellA);
  f.h.audio().clearPlays();
  tapMenuButton();
  EXPECT_EQ(played(kClick), 1);
  EXPECT_FALSE(scene().overlay().isShown());
  f.h.step(60);
  tapMenuButton();
  EXPECT_TRUE(banner(OverlayBanner::newBest));
}

}  // namespace
}  // namespace tiltwick::table::test
