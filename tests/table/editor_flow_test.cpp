// The block editor on the real table: grid and palette touches, the layout file they write, the
// reset of the game and the best, damaged files, and touches after the leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/folder_events.h"
#include "tests/table/game_flow_fixture.h"

namespace tiltwick::table::test {
namespace {

constexpr const char* kClick = "sound-buttonpress-2.wav";

class EditorFlow : public GameFlowTest {};

TEST_F(EditorFlow, OneBlockInRowTwoColumnThreeIsWrittenAs374Characters) {
  f.enter("level1", 1);
  ASSERT_TRUE(scene().isEditorOpen());
  f.h.audio().clearPlays();
  pickPalette(12);
  EXPECT_EQ(state().selectedBlockId, 12);
  tapCell(2, 3);
  std::string expected;
  for (int k = 1; k <= 187; ++k) expected.append(k > 1 ? "," : "").append(k == 14 ? "12" : "0");
  EXPECT_EQ(file("level1blocks.txt"), expected);
  EXPECT_EQ(file("level1blocks.txt").size(), 374u);
  EXPECT_EQ(state().blocksPlaced, 1);
  EXPECT_TRUE(f.h.audio().plays().empty());  // palette and grid touches make no sound

  PlacedBlock* block = scene().placedBlocks().findAt(14);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->blockId(), 12);
  EXPECT_FLOAT_EQ(block->x(), 106 + 39 * 2);
  EXPECT_FLOAT_EQ(block->y(), 120 + 39);
  // Above the palette, below the overlay.
  engine::Group& level = scene().levelGroup();
  EXPECT_EQ(level.child(level.numChildren() - 1), &scene().menuOverlay());
  EXPECT_EQ(level.child(level.numChildren() - 2), block);
  EXPECT_LT(level.indexOf(&scene().paletteGroup()), level.indexOf(block));

  tapCloseEditor();
  EXPECT_FALSE(scene().isEditorOpen());
  EXPECT_EQ(played(kClick), 1);
  f.enter("level1", 1);
  EXPECT_FALSE(scene().isEditorOpen());
  EXPECT_EQ(scene().placedBlocks().count(), 1);
}

// A new layout and the best of the old one must never stand together, even for the moment between
// the two renames a kill may fall in: the best is reset first, then the layout saved. The renames
// are read in the order the folder saw them.
TEST_F(EditorFlow, TheBestIsResetBeforeTheNewLayoutIsSaved) {
  ASSERT_TRUE(docs().replace("level1highscore.txt", "2"));
  f.enter("level1", 1);
  testing::FolderEvents events(f.h.documents());
  ASSERT_TRUE(events.watching());
  pickPalette(12);
  tapCell(2, 3);

  events.collect();
  EXPECT_EQ(events.renamedInto, (std::vector<std::string>{"level1highscore.txt", "level1blocks.txt"}));
  EXPECT_EQ(file("level1highscore.txt"), "5");
}

TEST_F(EditorFlow, ALayoutIsNotSavedOverABestThatCannotBeReset) {
  std::filesystem::create_directory(f.h.documents() / "level1highscore.txt");  // cannot be replaced
  f.enter("level1", 1);
  ASSERT_TRUE(scene().isEditorOpen());
  pickPalette(3);
  tapCell(4, 4);
  EXPECT_EQ(state().blocksPlaced, 1);  // the player sees the block; the next touch tries again
  EXPECT_FALSE(docs().exists("level1blocks.txt"));
}

TEST_F(EditorFlow, FirstTouchWithTheEraserWrites187ZerosAndTheEditorOpensAgain) {
  f.enter("level14", 1);
  tapCell(9, 6);
  std::string zeros;
  for (int k = 1; k <= 187; ++k) zeros += (k > 1 ? ",0" : "0");
  EXPECT_EQ(file("level14blocks.txt"), zeros);
  EXPECT_EQ(file("level14highscore.txt"), "5");
  EXPECT_FALSE(exists("level14.txt"));
  // The close button does nothing while no block stands, not even a click.
  f.h.audio().clearPlays();
  tapCloseEditor();
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_TRUE(f.h.audio().plays().empty());
  f.enter("level14", 1);
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_FALSE(scene().laneGate().isOpen());
}

TEST_F(EditorFlow, TouchThatChangesNothingStillSavesAndResetsTheBest) {
  startGame({{50, 4}}, 1, "2");
  ASSERT_EQ(starAlphas(), (std::vector<float>{1, 1, 1, 0.25f}));
  drainBall();
  tapMenuButton();
  tapEditLevel();
  ASSERT_TRUE(scene().isEditorOpen());
  ASSERT_EQ(game().loadedHighScore, 2);
  // Spoil the file behind the scene's back: only a save brings the proper text back.
  ASSERT_TRUE(docs().replace("level1blocks.txt", "spoilt"));
  tapCell(10, 1);  // empty, with the eraser
  EXPECT_EQ(file("level1blocks.txt"), layoutText({{50, 4}}));
  EXPECT_EQ(file("level1highscore.txt"), "5");
  EXPECT_EQ(game().loadedHighScore, 5);
  EXPECT_EQ(starAlphas(), kAllDim);
  EXPECT_EQ(ballCountText(), "1 of 4");
  EXPECT_EQ(scene().placedBlocks().count(), 1);
}

TEST_F(EditorFlow, TouchOnAnOccupiedSquareReplacesOrErasesItsBlock) {
  f.enter("level1", 1);
  pickPalette(5);
  tapCell(8, 4);
  PlacedBlock* first = scene().placedBlocks().findAt(cellIndex(mainBlockGrid(), 8, 4));
  ASSERT_NE(first, nullptr);
  const engine::Watch<PlacedBlock> firstWatch(first);
  tapCell(8, 4);  // the same id again: a new block in its place
  EXPECT_FALSE(firstWatch);
  EXPECT_EQ(scene().placedBlocks().count(), 1);
  pickPalette(20);
  tapCell(8, 4);
  EXPECT_EQ(scene().placedBlocks().findAt(cellIndex(mainBlockGrid(), 8, 4))->blockId(), 20);
  EXPECT_EQ(file("level1blocks.txt"), layoutText({{cellIndex(mainBlockGrid(), 8, 4), 20}}));
  pickPalette(1);
  tapCell(8, 4);
  EXPECT_EQ(scene().placedBlocks().count(), 0);
  EXPECT_EQ(state().blocksPlaced, 0);
  // Every block erased: neither the close button nor the plunger closes the editor.
  tapCloseEditor();
  EXPECT_TRUE(scene().isEditorOpen());
  f.launch(0);
  f.h.step(2);
  EXPECT_TRUE(scene().isEditorOpen());
}

TEST_F(EditorFlow, PlacedBlockTouchedInTheEditorEditsTheCellBeneath) {
  startGame({{50, 4}});
  tapMenuButton();
  tapEditLevel();
  tapCell(5, 6);  // on the standing block, eraser picked
  EXPECT_EQ(scene().placedBlocks().count(), 0);
  EXPECT_EQ(file("level1blocks.txt"), layoutText({}));
}

TEST_F(EditorFlow, OverlayOverTheEditorLetsItsPanelPassTouchesToTheGrid) {
  f.enter("level1", 1);
  pickPalette(3);
  tapMenuButton();
  ASSERT_TRUE(scene().overlay().isShown());
  tapCell(16, 1);  // on the panel, left of the buttons
  EXPECT_NE(scene().placedBlocks().findAt(cellIndex(mainBlockGrid(), 16, 1)), nullptr);
  // On a button the button takes the touch: EDIT LEVEL here, and the grid beneath hears nothing.
  f.h.audio().clearPlays();
  tapEditLevel();
  EXPECT_EQ(played(kClick), 1);
  EXPECT_EQ(scene().placedBlocks().count(), 1);
  EXPECT_FALSE(scene().overlay().isShown());
  // With the overlay hidden the same square under the button takes the touch.
  tapEditLevel();
  EXPECT_EQ(scene().placedBlocks().count(), 2);
}

TEST_F(EditorFlow, DamagedLayoutReadsTolerantlyAndIsOnlyRewrittenByTheNextTouch) {
  // Field 3 is not a number, 6 is no block id, 7 has a sign, 8 is the eraser, 9 a fraction,
  // 10 has a line break before it; the file ends early.
  const std::string damaged = "0,0,abc,7, 5,28,-3,1,2.5,\n9";
  ASSERT_TRUE(docs().replace("level1blocks.txt", damaged));
  f.enter("level1", 30);
  EXPECT_FALSE(scene().isEditorOpen());
  EXPECT_EQ(state().blocksPlaced, 3);
  std::vector<int> cells;
  for (PlacedBlock* block : scene().placedBlocks().blocks()) cells.push_back(block->cellIndex());
  EXPECT_EQ(cells, (std::vector<int>{4, 5, 10}));
  EXPECT_EQ(file("level1blocks.txt"), damaged);  // nothing written at load

  tapMenuButton();
  tapEditLevel();
  EXPECT_EQ(file("level1blocks.txt"), damaged);
  tapCell(9, 9);  // empty, with the eraser
  EXPECT_EQ(file("level1blocks.txt"), layoutText({{4, 7}, {5, 5}, {10, 9}}));
}

TEST_F(EditorFlow, LayoutOfOnlyZerosOpensTheEditorWithTheGateClosed) {
  writeLayout(1, {});
  f.enter("level1", 1);
  EXPECT_TRUE(scene().isEditorOpen());
  EXPECT_FALSE(scene().laneGate().isOpen());
  EXPECT_EQ(state().blocksPlaced, 0);
}

TEST_F(EditorFlow, FromTheLeaveOnTheTableIgnoresEveryTouch) {
  f.enter("level1", 1);
  pickPalette(4);
  tapCell(3, 3);
  tapMenuButton();
  TableScene* table = &scene();
  const std::string layout = file("level1blocks.txt");
  tap(300, 640);  // LEVELS
  ASSERT_TRUE(table->isLeaving());
  f.h.audio().clearPlays();
  // Grid, palette, close button, menu button and the overlay's buttons, within the crossfade.
  const engine::Point points[] = {{106, 120 + 39 * 5}, {36.5f + 66 * 5, 854}, {30, 780},
                                  {550, 68},           {300, 590},           {300, 540}};
  int id = 10;
  for (const engine::Point& p : points) f.h.down(id++, p.x, p.y);
  f.h.step();
  EXPECT_FALSE(table->overlay().menuButton()->isPressed());
  id = 10;
  for (const engine::Point& p : points) f.h.up(id++, p.x, p.y);
  f.h.step();
  EXPECT_EQ(file("level1blocks.txt"), layout);
  EXPECT_EQ(table->state().selectedBlockId, 4);
  EXPECT_TRUE(table->isEditorOpen());
  EXPECT_TRUE(f.h.audio().plays().empty());
  f.h.step(60);
  EXPECT_EQ(entries["levels"], 1);
  EXPECT_EQ(entries["load-level-1"], 0);
}

}  // namespace
}  // namespace tiltwick::table::test
