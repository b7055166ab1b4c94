// The large-block table "level1-big-blocks" against level 1's own table: its editor and layout
// file, its decoration, the reset sensor, the flippers freed every frame, the blocks above the
// menu overlay, EDIT LEVEL, REPLAY through the loader and the timers and tweens that outlive its
// leave until clean. Its softer contact sounds are heard in contact_sounds_test.cpp.
#include <gtest/gtest.h>

#include "libs/common/text_fields.h"
#include "tests/table/game_flow_fixture.h"

namespace tiltwick::table::test {
namespace {

using engine::physics::BodyType;

constexpr const char* kLargeScene = "level1-big-blocks";
constexpr const char* kMainScene = "level1";
// The 400-ms crossfade is 12 frames; the frame that asks for it and the one that ends it with clean.
constexpr int kCrossfadeFrames = 14;

// REPLAY's loader as a stand-in: on entry it schedules its own timer that enters level 1's table.
class LoaderStub : public engine::Scene {
 public:
  LoaderStub(engine::Engine& engine, engine::TaskRef& timer) : Scene(engine.schedulers()) {
    timer = scope().frameTimer(1.0, [&engine] { engine.scenes().gotoScene(kMainScene); });
  }
};

class LargeBlockTable : public GameFlowTest {
 protected:
  static std::string largeLayoutText(const std::map<int, int>& blocks) {
    BlockLayout layout(largeBlockGrid());
    for (const auto& [index, id] : blocks) layout.setBlockAtIndex(index, id);
    return formatLayout(layout);
  }
  // A layout of its own blocks, entered with the editor closed and the ball on the plunger.
  void startLargeGame(const std::map<int, int>& blocks) {
    ASSERT_TRUE(docs().replace("level1blocks.txt", largeLayoutText(blocks)));
    f.enter(kLargeScene, 30);
    ASSERT_FALSE(scene().isEditorOpen());
  }
  void tapLargeCell(int row, int column) {
    const engine::Point centre = cellCentre(largeBlockGrid(), row, column);
    tap(centre.x, centre.y);
  }
  // The ball set just below the block's cell, flying up at it, and the step that reports the hit.
  void hitLargeBlockAt(int row, int column) {
    const engine::Point centre = cellCentre(largeBlockGrid(), row, column);
    moveBall(centre.x, centre.y + 31 + 19 + 2, 600);
    f.h.step();
  }
  std::size_t indexInLevel(const engine::DisplayObject* object) { return scene().levelGroup().indexOf(object); }
  const engine::DisplayObject* topOfLevel() {
    engine::Group& level = scene().levelGroup();
    return level.child(level.numChildren() - 1);
  }
  static std::vector<std::string> fields(const std::string& text) { return libs::common::split(text, ","); }
};

TEST_F(LargeBlockTable, IsRegisteredByItsOwnNameAsLevelOneWithTheCoarseEditorOpen) {
  ASSERT_TRUE(f.engine().scenes().has(kLargeScene));
  f.enter(kLargeScene, 1);
  EXPECT_EQ(state().levelNumber, 1);
  EXPECT_EQ(&state().blockLayout.grid(), &largeBlockGrid());
  EXPECT_EQ(scene().hud().levelLabel()->text(), "LEVEL 1");
  EXPECT_EQ(file("level1highscore.txt"), "5");

  // First visit: the editor with 71 squares of 62 points, the eraser picked and nothing marking it.
  const BlockEditor& editor = scene().editor();
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_FALSE(scene().laneGate().isOpen());
  EXPECT_EQ(editor.gridSquareCount(), 71);
  EXPECT_EQ(state().selectedBlockId, 1);
  EXPECT_EQ(editor.selectionFrame(), nullptr);
  EXPECT_EQ(f.h.find("selectionFrame"), nullptr);
  for (int column = 1; column <= 7; ++column)
    EXPECT_EQ(editor.gridSquare(1, column) != nullptr, column >= 3 && column <= 5) << column;
  EXPECT_EQ(editor.gridSquare(2, 1), nullptr);
  EXPECT_EQ(editor.gridSquare(2, 7), nullptr);
  GridSquare* last = editor.gridSquare(11, 7);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->cellIndex(), 77);
  EXPECT_FLOAT_EQ(last->x(), 487);
  EXPECT_FLOAT_EQ(last->y(), 745);
  EXPECT_FLOAT_EQ(last->contentSize().width, 62);
  EXPECT_EQ(editor.gridSquare(1, 3)->cellIndex(), 3);

  // The close button 10 points lower than on level 1's table.
  engine::ImageButton* close = editor.closeButton();
  ASSERT_NE(close, nullptr);
  EXPECT_FLOAT_EQ(close->x(), 30);
  EXPECT_FLOAT_EQ(close->y(), -30);
  EXPECT_FLOAT_EQ(scene().paletteGroup().y() + close->y(), 790);
}

TEST_F(LargeBlockTable, DecorationIsTheRoundPostUnturned) {
  f.enter(kLargeScene, 1);
  const engine::Image* decoration = scene().bodies().decoration;
  ASSERT_NE(decoration, nullptr);
  EXPECT_EQ(decoration->file(), "object-6.png");
  EXPECT_FLOAT_EQ(decoration->contentSize().width, 44);
  EXPECT_FLOAT_EQ(decoration->contentSize().height, 44);
  EXPECT_FLOAT_EQ(decoration->x(), 183);
  EXPECT_FLOAT_EQ(decoration->y(), 131);
  EXPECT_FLOAT_EQ(decoration->rotation(), 0);
  const engine::physics::Body* body = f.engine().physics().bodyOf(*decoration);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->name(), "object");
  EXPECT_EQ(body->type(), BodyType::staticBody);
  EXPECT_FLOAT_EQ(body->angle(), 0);
  // Its place in the stacking is the post's on level 1's table: right before the ball.
  EXPECT_EQ(indexInLevel(decoration) + 1, indexInLevel(scene().bodies().ball));
}

TEST_F(LargeBlockTable, OneBlockInRowTwoColumnThreeIsWrittenAs154CharactersAboveTheOverlay) {
  f.enter(kLargeScene, 1);
  pickPalette(12);
  tapLargeCell(2, 3);
  std::string expected;
  for (int k = 1; k <= 77; ++k) expected.append(k > 1 ? "," : "").append(k == 10 ? "12" : "0");
  EXPECT_EQ(file("level1blocks.txt"), expected);
  EXPECT_EQ(file("level1blocks.txt").size(), 154u);
  EXPECT_EQ(state().blocksPlaced, 1);

  PlacedBlock* block = scene().placedBlocks().findAt(10);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->blockId(), 12);
  EXPECT_EQ(block->row(), 2);
  EXPECT_EQ(block->column(), 3);
  EXPECT_FLOAT_EQ(block->x(), 239);
  EXPECT_FLOAT_EQ(block->y(), 187);
  EXPECT_FLOAT_EQ(block->contentSize().width, 62);
  // The grid touch does not raise the overlay: the new block lies on top of it.
  EXPECT_EQ(topOfLevel(), block);
  EXPECT_EQ(indexInLevel(&scene().menuOverlay()) + 1, indexInLevel(block));
}

TEST_F(LargeBlockTable, ReadsLevelOnesLongLayoutByCellIndexAndRewritesItShortAtTheFirstTouch) {
  // As level 1's table writes it: 187 values. Values 1 and 11 fall in this grid, 78 and 187 not.
  writeLayout(1, {{1, 7}, {11, 9}, {78, 4}, {187, 5}});
  ASSERT_EQ(fields(file("level1blocks.txt")).size(), 187u);
  f.enter(kLargeScene, 30);
  EXPECT_FALSE(scene().isEditorOpen());
  EXPECT_EQ(state().blocksPlaced, 2);
  const std::vector<PlacedBlock*> blocks = scene().placedBlocks().blocks();
  ASSERT_EQ(blocks.size(), 2u);
  // Cell 1 lies outside the edit mask and still gets its block.
  EXPECT_EQ(blocks[0]->cell(), (GridCell{1, 1}));
  EXPECT_EQ(blocks[0]->blockId(), 7);
  EXPECT_FLOAT_EQ(blocks[0]->x(), 115);
  EXPECT_FLOAT_EQ(blocks[0]->y(), 125);
  EXPECT_EQ(scene().editor().gridSquare(1, 1), nullptr);
  // Level 1's row 1, column 11 is this grid's row 2, column 4.
  EXPECT_EQ(blocks[1]->cell(), (GridCell{2, 4}));
  EXPECT_EQ(blocks[1]->blockId(), 9);

  tapMenuButton();
  tapEditLevel();
  ASSERT_TRUE(scene().isEditorOpen());
  tapLargeCell(11, 7);  // the eraser on an empty cell
  const std::vector<std::string> written = fields(file("level1blocks.txt"));
  ASSERT_EQ(written.size(), 77u);
  for (std::size_t k = 1; k <= 77; ++k)
    EXPECT_EQ(written[k - 1], k == 1 ? "7" : k == 11 ? "9" : "0") << k;

  // Level 1's table reads the short text with the same reader, cell by cell.
  f.enter(kMainScene, 1);
  const std::vector<PlacedBlock*> mainBlocks = scene().placedBlocks().blocks();
  ASSERT_EQ(mainBlocks.size(), 2u);
  EXPECT_EQ(mainBlocks[0]->cell(), (GridCell{1, 1}));
  EXPECT_EQ(mainBlocks[1]->cell(), (GridCell{1, 11}));
  EXPECT_EQ(state().blocksPlaced, 2);
}

TEST_F(LargeBlockTable, ResetSensorPutsThePlungerBackAFrameAfterTheBallMeetsIt) {
  const std::pair<const char*, bool> cases[] = {{kMainScene, false}, {kLargeScene, true}};
  for (const auto& [sceneName, restored] : cases) {
    SCOPED_TRACE(sceneName);
    TableFixture g;
    g.enter(sceneName, 30);
    g.readyForPlay();
    Plunger& plunger = g.scene().plunger();
    // Held pulled down, well clear of the sensor.
    g.h.down(7, 561, 770);
    g.h.step();
    g.h.move(7, 561, 805);
    g.h.step();
    ASSERT_FLOAT_EQ(plunger.pull().y(), 800);
    // The ball resting on the plunger already touches the sensor: it leaves it first.
    g.scene().bodies().ball->setPosition(kBallStartX, 500);
    g.h.step();
    g.scene().bodies().ball->setPosition(kBallStartX, 677.5f);
    g.ballBody().setLinearVelocity(0, 0);
    g.h.step();  // the contact
    EXPECT_FLOAT_EQ(plunger.pull().y(), 800);
    g.h.step();
    EXPECT_FLOAT_EQ(plunger.pull().y(), restored ? kPlungerRestY : 800);
    EXPECT_EQ(plunger.body()->type(), restored ? BodyType::staticBody : BodyType::kinematicBody);
  }
}

TEST_F(LargeBlockTable, AFlipperNotHeldIsDynamicAgainOnTheNextFrame) {
  const std::pair<const char*, bool> cases[] = {{kMainScene, false}, {kLargeScene, true}};
  for (const auto& [sceneName, freed] : cases) {
    SCOPED_TRACE(sceneName);
    TableFixture g;
    g.enter(sceneName, 30);
    Flipper& left = g.scene().leftFlipper();
    const BodyType afterAFrame = freed ? BodyType::dynamicBody : BodyType::staticBody;

    // The ball dropped onto the flipper at rest: each landing freezes it, and once the ball is
    // gone and the flipper carried back, only the large-block table has freed it.
    g.scene().bodies().ball->setPosition(230, 860);
    g.ballBody().setLinearVelocity(0, 0);
    bool metTheBall = false;
    for (int frame = 0; frame < 20; ++frame) {
      g.h.step();
      metTheBall = metTheBall || left.body()->type() != BodyType::dynamicBody;
    }
    ASSERT_TRUE(metTheBall);
    g.scene().bodies().ball->setPosition(kBallStartX, kBallStartY);  // out of the flippers' way
    g.h.step(10);
    EXPECT_EQ(left.body()->type(), afterAFrame);
    // Held against its stop sensor it stays frozen, and is freed with the frame of the release.
    g.h.down(1, 90, 919);
    g.h.step(5);
    ASSERT_EQ(left.body()->type(), BodyType::staticBody);
    g.h.step(3);
    EXPECT_EQ(left.body()->type(), BodyType::staticBody);
    g.h.up(1, 90, 919);
    g.h.step();
    // Carried back kinematic, whatever the variant; the type it gets back is the variant's.
    EXPECT_EQ(left.body()->type(), BodyType::kinematicBody);
    g.h.step(5);
    EXPECT_FLOAT_EQ(left.paddle().rotation(), 35);
    EXPECT_EQ(left.body()->type(), afterAFrame);
    EXPECT_EQ(g.scene().rightFlipper().body()->type(), BodyType::dynamicBody);
  }
}

TEST_F(LargeBlockTable, BlocksLieAboveTheMenuOverlayUntilTheMenuButtonRaisesIt) {
  startLargeGame({{10, 12}, {40, 3}});
  PlacedBlock* first = scene().placedBlocks().findAt(10);
  PlacedBlock* second = scene().placedBlocks().findAt(40);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // ... paletteGroup, menuOverlay, then the blocks.
  EXPECT_EQ(topOfLevel(), second);
  EXPECT_EQ(indexInLevel(&scene().menuOverlay()) + 1, indexInLevel(first));
  EXPECT_EQ(indexInLevel(&scene().paletteGroup()) + 1, indexInLevel(&scene().menuOverlay()));

  tapMenuButton();
  EXPECT_TRUE(banner(OverlayBanner::menuHeading));
  EXPECT_EQ(topOfLevel(), &scene().menuOverlay());
}

TEST_F(LargeBlockTable, BannerAfterTheLastBallLiesBeneathTheBlocksLeft) {
  startLargeGame({{10, 12}});
  for (int ball = 1; ball <= 4; ++ball) drainBall();
  ASSERT_TRUE(banner(OverlayBanner::failed));
  PlacedBlock* block = scene().placedBlocks().findAt(10);
  ASSERT_NE(block, nullptr);
  EXPECT_LT(indexInLevel(&scene().menuOverlay()), indexInLevel(block));
}

TEST_F(LargeBlockTable, GridTouchUnderTheShownMenuAddsTheBlockAboveIt) {
  f.enter(kLargeScene, 1);
  tapMenuButton();  // the editor is open, so the menu may show
  ASSERT_TRUE(banner(OverlayBanner::menuHeading));
  ASSERT_EQ(topOfLevel(), &scene().menuOverlay());
  pickPalette(5);
  tapLargeCell(2, 3);  // above the overlay's panel
  PlacedBlock* block = scene().placedBlocks().findAt(10);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(topOfLevel(), block);
  EXPECT_TRUE(scene().overlay().isShown());
}

TEST_F(LargeBlockTable, EditLevelAfterANewBestKeepsTheBestAndResetsTheGame) {
  startLargeGame({{10, 12}});
  hitLargeBlockAt(2, 3);
  ASSERT_EQ(game().blocksCleared, 1);
  ASSERT_EQ(game().gameResult, 1);
  EXPECT_EQ(file("level1highscore.txt"), "1");
  EXPECT_EQ(file("level1.txt"), "level1");
  f.h.step(60);
  ASSERT_TRUE(banner(OverlayBanner::newBest));
  f.h.step(60);
  EXPECT_EQ(rating.offers, 0);  // this table makes no rating offer

  tapEditLevel();
  EXPECT_EQ(game().loadedHighScore, 5);  // level 1's table would take the 1 to beat
  EXPECT_EQ(file("level1highscore.txt"), "1");
  EXPECT_EQ(game().currentBall, 1);
  EXPECT_EQ(game().displayedBall, 1);
  EXPECT_EQ(game().gameResult, 0);
  EXPECT_EQ(game().blocksCleared, 0);
  EXPECT_EQ(ballCountText(), "1 of 4");
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_TRUE(scene().laneGate().isOpen());
  EXPECT_FALSE(scene().overlay().isShown());
  EXPECT_TRUE(scene().gameInProgress());
  // Raised before the reload, the overlay lies beneath the block it brought back.
  PlacedBlock* block = scene().placedBlocks().findAt(10);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(topOfLevel(), block);
}

TEST_F(LargeBlockTable, EditLevelInTheMiddleOfAGameResetsItAndLeavesTheBest) {
  writeBest(1, "3");
  startLargeGame({{10, 12}, {40, 3}});
  hitLargeBlockAt(2, 3);
  drainBall(0);
  ASSERT_EQ(ballCountText(), "2 of 4");
  tapMenuButton();
  tapEditLevel();
  EXPECT_EQ(game().loadedHighScore, 3);
  EXPECT_EQ(game().currentBall, 1);
  EXPECT_EQ(game().blocksCleared, 0);
  EXPECT_EQ(ballCountText(), "1 of 4");
  EXPECT_EQ(scene().placedBlocks().count(), 2);
  EXPECT_EQ(state().blocksPlaced, 2);
}

TEST_F(LargeBlockTable, ReplayLeadsThroughTheLoaderToLevelOnesOwnTable) {
  engine::TaskRef loaderTimer;
  f.engine().scenes().registerScene("load-level-1", [this, &loaderTimer] {
    ++entries["load-level-1"];
    return std::make_unique<LoaderStub>(f.engine(), loaderTimer);
  });
  f.enter(kLargeScene, 1);
  tapMenuButton();
  tapReplay();
  ASSERT_EQ(entries["load-level-1"], 1);
  engine::FrameTimers& timers = f.engine().frameTimers();
  ASSERT_TRUE(loaderTimer.isActive());
  // Until clean, the table's own collection timer runs beside the loader's.
  EXPECT_TRUE(f.engine().scenes().inTransition());
  EXPECT_EQ(timers.size(), 2u);

  f.h.step(kCrossfadeFrames);
  ASSERT_FALSE(f.engine().scenes().inTransition());
  EXPECT_EQ(f.engine().scenes().currentName(), "load-level-1");
  // clean took only what the table had scheduled.
  EXPECT_TRUE(loaderTimer.isActive());
  EXPECT_EQ(timers.size(), 1u);

  f.h.step(30);
  ASSERT_EQ(f.engine().scenes().currentName(), kMainScene);
  EXPECT_EQ(scene().variant().sceneName, kMainScene);
  EXPECT_EQ(&state().blockLayout.grid(), &mainBlockGrid());
}

TEST_F(LargeBlockTable, FlipperReturnsRunOnAfterTheLeaveUntilClean) {
  const std::pair<const char*, bool> cases[] = {{kMainScene, false}, {kLargeScene, true}};
  for (const auto& [sceneName, runsOn] : cases) {
    SCOPED_TRACE(sceneName);
    TableFixture g;
    g.h.engine().scenes().registerScene("levels", [] { return std::make_unique<TargetScene>(); });
    g.enter(sceneName, 30);
    TableScene* table = &g.scene();
    g.h.down(1, 90, 919);
    g.h.step(5);
    g.h.up(1, 90, 919);
    g.h.step();
    table->removeObjects2("levels");
    const float atLeave = table->leftFlipper().paddle().rotation();
    ASSERT_LT(atLeave, 30);
    g.h.step(6);
    EXPECT_FLOAT_EQ(table->leftFlipper().paddle().rotation(), runsOn ? 35 : atLeave);
    g.h.step(kCrossfadeFrames);
    EXPECT_TRUE(g.engine().frameTimers().isEmpty());
    EXPECT_EQ(g.engine().tweens().size(), 0u);
  }
}

TEST_F(LargeBlockTable, LateBannerAfterTheLeaveStartsNoDustAndFailsNothing) {
  startLargeGame({{10, 12}});
  hitLargeBlockAt(2, 3);
  f.h.step(55);
  TableScene* table = &scene();
  table->removeObjects2("levels");
  f.h.step(6);  // the new-best banner comes while the tables crossfade
  EXPECT_TRUE(table->overlay().isBannerShown(OverlayBanner::newBest));
  EXPECT_EQ(f.engine().particles().emitterCount(), 0u);
  EXPECT_FALSE(f.engine().physics().isRunning());
  f.h.step(kCrossfadeFrames);
  EXPECT_EQ(f.engine().scenes().currentName(), "levels");
  EXPECT_TRUE(f.engine().frameTimers().isEmpty());
  EXPECT_EQ(rating.offers, 0);
}

TEST_F(LargeBlockTable, LatePutBacksAfterTheLeaveMeetAStoppedWorld) {
  startLargeGame({{10, 12}, {40, 3}});
  drainBall(56);  // the ball's put-back is four frames away
  // The ball into the reset sensor: the plunger's put-back comes with the next frame.
  moveBall(kBallStartX, 677.5f);
  f.h.step();
  TableScene* table = &scene();
  table->removeObjects2("levels");
  table->plunger().pull().setY(800);
  f.h.step();
  EXPECT_FLOAT_EQ(table->plunger().pull().y(), kPlungerRestY);
  table->bodies().ball->setPosition(300, 300);
  f.h.step(4);
  // The ball's put-back ran on the stopped world: the picture is back, no body came back.
  EXPECT_FLOAT_EQ(table->bodies().ball->x(), kBallStartX);
  EXPECT_FLOAT_EQ(table->bodies().ball->y(), kBallStartY);
  EXPECT_TRUE(table->laneGate().isOpen());
  EXPECT_FALSE(f.engine().physics().isRunning());
  EXPECT_EQ(f.engine().physics().bodyCount(), 0u);
  EXPECT_EQ(f.engine().particles().emitterCount(), 0u);
  f.h.step(kCrossfadeFrames);
  EXPECT_EQ(f.engine().scenes().currentName(), "levels");
  EXPECT_TRUE(f.engine().frameTimers().isEmpty());
}

}  // namespace
}  // namespace tiltwick::table::test
