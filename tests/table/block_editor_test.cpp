// The block editor built by a small scene as the table builds it, driven by touches through the
// engine: its looks and layout on both grids, placing, replacing and erasing through grid
// touches with the layout handed over (and saved) on every one, touches going on to what lies
// beneath, the selection frame and the close button's rule.
#include "table/block_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "table/table_files.h"
#include "tests/support/harness.h"

namespace tiltwick::table {
namespace {

using namespace engine;

// Compares all four channels, alpha included, so a transparent colour never equals the opaque one.
bool sameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

constexpr const char* kClick = "sound-buttonpress-2.wav";

// What the scene stand-in saw, kept by the test.
struct Probe {
  // Read by the scene's constructor, so it has to be set before the scene is entered.
  BlockEditorOptions options = BlockEditorOptions::mainTable();
  std::vector<std::string> commits;  // the layout text of every onLayoutChanged
  int closes = 0;
  int floorTouches = 0;
  // Starts true, so the check for a closed editor can pass only if the scene's constructor really
  // ran and stored false.
  bool openWhenBuilt = true;
};

// A listening floor under everything, the editor's two groups, a menu overlay stand-in, the
// placed blocks and the editor, with the table's commit: count, save, and nothing more.
class EditorScene : public Scene {
 public:
  // Slot 7 is the level whose file layoutFile() reads back. The random numbers are seeded from the
  // engine's own generator.
  EditorScene(Engine& engine, Probe& probe)
      : files_(engine.documents(), LevelSlot{7}, engine.log()), random_(engine.random().next()) {
    engine.physics().start();
    auto* floor = view().add<Rect>(2000.0f, 2000.0f);
    floor->name = "floor";
    floor->fill = Color{20, 30, 60, 255};
    floor->setPosition(300, 480);
    // Counts only the began phase, so a whole tap adds one however many phases it sends.
    floor->setTouchListener([&probe](TouchEvent& e) {
      if (e.phase == TouchPhase::began) ++probe.floorTouches;
      return false;
    });
    // The adding order is the drawing order: floor, grid squares, palette, then the overlay on
    // top.
    auto* grid = view().add<Group>();
    grid->name = "editGridGroup";
    auto* palette = view().add<Group>();
    palette->name = "paletteGroup";
    overlay = view().add<Group>();
    overlay->name = "menuOverlay";

    // The layout in the state and the placed blocks must use the grid named in the editor's
    // options, or the same cell would have different indices in each.
    const BlockGrid& blockGrid = *probe.options.grid;
    state.blockLayout = BlockLayout(blockGrid);
    click_ = engine.audio().loadSound(kClick);
    blocks.emplace(engine, view(), blockGrid, [this](int low, int high) {
      return randomBetween(low, high, std::uniform_real_distribution<double>(0, 1)(random_));
    });
    BlockEditor::Hooks hooks;
    // Runs on every grid touch. The count, the saved file and the logged text all come from the
    // same layout, so the tests can compare the file with the last commit.
    hooks.onLayoutChanged = [this, &probe](const BlockLayout& layout) {
      state.blocksPlaced = blockCount(layout);
      files_.saveBlockLayout(formatLayout(layout));
      probe.commits.push_back(formatLayout(layout));
    };
    // A new block is added at the top of the view and would cover the overlay, so the overlay is
    // raised again after each grid touch.
    hooks.afterGridTouch = [this] { overlay->toFront(); };
    hooks.onClosed = [&probe] { ++probe.closes; };
    editor.emplace(engine, *grid, *palette, state, *blocks, click_, std::move(hooks), probe.options);
    // Has to be read before open() below, because it records the state the editor is built in.
    probe.openWhenBuilt = editor->isOpen();
    editor->open();
  }

  TableState state;
  Group* overlay = nullptr;
  // Both are optional because they can only be built in the constructor's body, once the groups
  // and the grid are there. The editor is declared second, so it is destroyed before the blocks it
  // was given.
  std::optional<PlacedBlocks> blocks;
  std::optional<BlockEditor> editor;

 private:
  TableFiles files_;
  std::mt19937 random_;
  SoundHandle click_;
};

// The cell's centre serves directly as the touch point, which holds only while the grid group
// stays at the origin.
Point onScreen(const BlockGrid& grid, int row, int column) { return cellCentre(grid, row, column); }

// The palette has nine pictures to a row, 66 points apart, and its group lies at y 820. Picture 12
// is in row 1, column 2 counted from 0, so its centre is x 36.5 + 132 = 168.5 and y 820 + 34 + 66
// = 920.
Point paletteOnScreen(int paletteId) {
  const int row = (paletteId - 1) / 9, column = (paletteId - 1) % 9;
  return {36.5f + 66.0f * static_cast<float>(column), 820 + 34 + 66.0f * static_cast<float>(row)};
}

// Splits at the commas, so the value at position i belongs to the cell with cellIndex i + 1.
std::vector<std::string> fields(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, ',');) out.push_back(field);
  return out;
}

// Each test calls enter() first, then acts through taps at screen points and reads the results
// from the probe, the scene's state and the saved file.
class BlockEditorTest : public ::testing::Test {
 protected:
  // The options are stored before the scene is entered, since the EditorScene constructor takes
  // its grid from them.
  void enter(BlockEditorOptions options = BlockEditorOptions::mainTable()) {
    probe.options = options;
    h.engine().scenes().registerScene("editor", [this] { return std::make_unique<EditorScene>(h.engine(), probe); });
    h.enter("editor");
  }
  // The cast to a reference throws std::bad_cast if another scene is current, so a test stops
  // there and does not go on with a wrong object.
  EditorScene& scene() { return dynamic_cast<EditorScene&>(*h.engine().scenes().current()); }
  BlockEditor& editor() { return *scene().editor; }
  PlacedBlocks& blocks() { return *scene().blocks; }
  const BlockGrid& grid() { return *probe.options.grid; }
  void tap(Point p) { h.tap(p.x, p.y); }
  void pick(int paletteId) { tap(paletteOnScreen(paletteId)); }
  void touchCell(int row, int column) { tap(onScreen(grid(), row, column)); }
  // Reads what was really written to disk. If nothing has been saved yet the stream fails to open
  // and the result is an empty string.
  std::string layoutFile() {
    std::ifstream in(h.documents() / "level7blocks.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the plays of the button sound alone; each comparison adds 0 or 1.
  int clicks() {
    int n = 0;
    for (const auto& play : h.audio().plays()) n += play.fileName == kClick;
    return n;
  }

  // Declared before the harness and so destroyed after it, because the scene's listeners and hooks
  // hold references to the probe.
  Probe probe;
  testing::Harness h;
};

TEST_F(BlockEditorTest, BuildsThePaletteBottomToTopAndMovesItTo820) {
  enter();
  EXPECT_FALSE(probe.openWhenBuilt);
  Group& palette = *dynamic_cast<Group*>(h.find("paletteGroup"));
  EXPECT_EQ(palette.x(), 0);
  EXPECT_EQ(palette.y(), 820);
  // Panel, hint and close button come first, then the 27 pictures, then the selection frame: 31
  // children.
  ASSERT_EQ(palette.numChildren(), 3u + 27 + 1);

  Rect* panel = editor().palettePanel();
  EXPECT_EQ(palette.child(0), panel);
  EXPECT_EQ(panel->contentSize().width, 768);
  EXPECT_EQ(panel->contentSize().height, 280);
  EXPECT_TRUE(sameColour(panel->fill, Color{0, 0, 0, 255}));
  EXPECT_EQ(panel->x(), 300);
  EXPECT_EQ(panel->y(), 100);
  EXPECT_FALSE(panel->listensForTouches());

  TextLabel* hint = editor().hintLabel();
  EXPECT_EQ(palette.child(1), hint);
  EXPECT_EQ(hint->text(), "Touch a block below and then on a square above.");
  EXPECT_EQ(hint->style().font, "DroidSans-Bold");
  EXPECT_EQ(hint->style().size, 20);
  EXPECT_TRUE(sameColour(hint->style().color, Color{255, 255, 255, 255}));
  EXPECT_EQ(hint->style().align, TextAlign::center);
  EXPECT_EQ(hint->box().left, 0);
  EXPECT_EQ(hint->box().top, -35);
  EXPECT_EQ(hint->box().width, 600);
  EXPECT_EQ(hint->box().height, 30);

  ImageButton* close = editor().closeButton();
  EXPECT_EQ(palette.child(2), close);
  EXPECT_EQ(close->idName(), "closeEditButton");
  EXPECT_EQ(close->normalPicture().file(), "closeEditButton-up.png");
  EXPECT_EQ(close->pressedPicture().file(), "closeEditButton-press.png");
  EXPECT_EQ(close->contentSize().width, 50);
  EXPECT_EQ(close->x(), 30);
  EXPECT_EQ(close->y(), -40);
  EXPECT_EQ(close->label(), nullptr);

  for (int id = 1; id <= 27; ++id) {
    PalettePicture* picture = editor().palettePicture(id);
    ASSERT_NE(picture, nullptr);
    // The three children in front of the pictures take positions 0 to 2, so picture 1 is child 3
    // and picture 27 is child 29.
    EXPECT_EQ(palette.child(static_cast<std::size_t>(2 + id)), picture);
    EXPECT_EQ(picture->paletteId(), id);
    EXPECT_EQ(picture->name, "blockPalette");
    EXPECT_EQ(picture->file(), "block" + std::to_string(id) + ".png");
    EXPECT_EQ(picture->contentSize().width, 62);
    EXPECT_EQ(picture->contentSize().height, 62);
    EXPECT_FLOAT_EQ(picture->x(), paletteOnScreen(id).x);
    // The picture's position is relative to its group, so the group's 820 is added to compare it
    // with a screen point.
    EXPECT_FLOAT_EQ(picture->y() + 820, paletteOnScreen(id).y);
  }
  // Picture 9 ends the first row at 36.5 + 8 × 66 = 564.5; picture 27 is in the third row at 34 +
  // 2 × 66 = 166.
  EXPECT_FLOAT_EQ(editor().palettePicture(9)->x(), 564.5f);
  EXPECT_FLOAT_EQ(editor().palettePicture(27)->y(), 166);

  Rect* frame = editor().selectionFrame();
  // The frame is the last child, so it is drawn over the pictures, and its fill has alpha 0 to let
  // the picked one show through.
  EXPECT_EQ(palette.child(palette.numChildren() - 1), frame);
  EXPECT_EQ(frame->contentSize().width, 66);
  EXPECT_EQ(frame->fill.a, 0);
  EXPECT_EQ(frame->strokeWidth, 4);
  EXPECT_TRUE(sameColour(frame->stroke, Color{255, 255, 255, 255}));
  // The frame starts around picture 1, the eraser, which is selected until another picture is
  // touched.
  EXPECT_FLOAT_EQ(frame->x(), 36.5f);
  EXPECT_FLOAT_EQ(frame->y(), 34);
  EXPECT_EQ(editor().selectedBlockId(), 1);
  EXPECT_TRUE(h.missingAssets().empty());
}

TEST_F(BlockEditorTest, TheMainGridHas179SquaresOnTheEditableCellsInRowOrder) {
  enter();
  Group& gridGroup = *dynamic_cast<Group*>(h.find("editGridGroup"));
  // The grid has 17 × 11 = 187 cells, and the 8 that the mask closes get no square.
  ASSERT_EQ(gridGroup.numChildren(), 179u);
  EXPECT_EQ(editor().gridSquareCount(), 179);
  int previousIndex = 0;
  for (std::size_t i = 0; i < gridGroup.numChildren(); ++i) {
    auto* square = dynamic_cast<GridSquare*>(gridGroup.child(i));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->name, "editGrid");
    EXPECT_EQ(square->file(), "block31.png");
    EXPECT_EQ(square->contentSize().width, 39);
    EXPECT_TRUE(isEditable(mainBlockGrid(), square->row(), square->column()));
    // A strictly rising index proves both the row order and that no cell has two squares.
    EXPECT_GT(square->cellIndex(), previousIndex);
    previousIndex = square->cellIndex();
  }
  struct Case {
    int row, column, index;
    float x, y;
  };
  // The expected numbers follow the grid formula. Row 2, column 2 has index 11 + 2 = 13 and its
  // centre at x 106 + 39 = 145, y 120 + 39 = 159.
  for (const Case& c : {Case{1, 4, 4, 223, 120}, Case{1, 8, 8, 379, 120}, Case{2, 2, 13, 145, 159},
                        Case{3, 1, 23, 106, 198}, Case{17, 11, 187, 496, 744}}) {
    GridSquare* square = editor().gridSquare(c.row, c.column);
    ASSERT_NE(square, nullptr) << c.row << "," << c.column;
    EXPECT_EQ(square->cellIndex(), c.index);
    EXPECT_FLOAT_EQ(square->x(), c.x);
    EXPECT_FLOAT_EQ(square->y(), c.y);
  }
  // A cell closed by the mask gives a null pointer, so a caller has to check before using the
  // square.
  for (auto [row, column] : {std::pair{1, 1}, {1, 3}, {1, 9}, {1, 11}, {2, 1}, {2, 11}})
    EXPECT_EQ(editor().gridSquare(row, column), nullptr) << row << "," << column;
}

TEST_F(BlockEditorTest, TheLargeBlockEditorHas71SquaresOf62PointsNoFrameAndItsCloseButtonLower) {
  enter(BlockEditorOptions::largeBlocks());
  // 11 × 7 = 77 cells less the 6 closed ones.
  EXPECT_EQ(editor().gridSquareCount(), 71);
  GridSquare* last = editor().gridSquare(11, 7);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->cellIndex(), 77);
  // The last column is at 115 + 6 × 62 = 487 and the last row at 125 + 10 × 62 = 745.
  EXPECT_FLOAT_EQ(last->x(), 487);
  EXPECT_FLOAT_EQ(last->y(), 745);
  EXPECT_EQ(last->contentSize().width, 62);
  for (int column = 1; column <= 7; ++column)
    EXPECT_EQ(editor().gridSquare(1, column) != nullptr, column >= 3 && column <= 5) << column;

  EXPECT_EQ(editor().selectionFrame(), nullptr);
  EXPECT_EQ(h.find("selectionFrame"), nullptr);
  Group& palette = *dynamic_cast<Group*>(h.find("paletteGroup"));
  // One child fewer than with the main table's options, because no frame is made.
  EXPECT_EQ(palette.numChildren(), 3u + 27);
  EXPECT_EQ(palette.y(), 820);
  EXPECT_EQ(editor().closeButton()->y(), -30);
  EXPECT_EQ(editor().palettePicture(27)->contentSize().width, 62);

  // Picking still works with nothing on screen to show it.
  pick(12);
  EXPECT_EQ(editor().selectedBlockId(), 12);
  tap(onScreen(largeBlockGrid(), 2, 3));
  ASSERT_EQ(probe.commits.size(), 1u);
  const std::string& text = probe.commits.back();
  // An empty large layout takes 153 characters, and the second digit of 12 adds one.
  EXPECT_EQ(text.size(), 154u);
  const std::vector<std::string> values = fields(text);
  ASSERT_EQ(values.size(), 77u);
  // Row 2, column 3 has cellIndex 7 + 3 = 10, which is position 9 counted from 0.
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], i == 9 ? "12" : "0") << i;
  EXPECT_EQ(layoutFile(), text);
  PlacedBlock* block = blocks().findAt(10);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->contentSize().width, 62);
  EXPECT_FLOAT_EQ(block->x(), 239);
  EXPECT_FLOAT_EQ(block->y(), 187);
}

TEST_F(BlockEditorTest, APaletteTouchPicksTheBlockAndMovesTheFrameOnly) {
  enter();
  // The ids cover the first row, the last picture, the start of the second row and a return to the
  // eraser.
  for (int id : {5, 27, 10, 1}) {
    pick(id);
    EXPECT_EQ(editor().selectedBlockId(), id);
    EXPECT_EQ(scene().state.selectedBlockId, id);
    EXPECT_FLOAT_EQ(editor().selectionFrame()->x(), paletteOnScreen(id).x);
    EXPECT_FLOAT_EQ(editor().selectionFrame()->y() + 820, paletteOnScreen(id).y);
  }
  EXPECT_TRUE(probe.commits.empty());
  EXPECT_TRUE(h.audio().plays().empty());
  // Picking by itself leaves the layout alone: no commit, no sound and no block.
  EXPECT_EQ(blocks().count(), 0);
  // Each went on to the floor beneath.
  EXPECT_EQ(probe.floorTouches, 4);
}

TEST_F(BlockEditorTest, PlacingReplacingAndErasingThroughGridTouches) {
  enter();
  // The index is 4, so the id is expected at position 3 of the saved values.
  const int index = cellIndex(mainBlockGrid(), 1, 4);
  pick(5);
  touchCell(1, 4);
  ASSERT_EQ(probe.commits.size(), 1u);
  std::vector<std::string> values = fields(probe.commits.back());
  ASSERT_EQ(values.size(), 187u);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], i == 3 ? "5" : "0") << i;
  EXPECT_EQ(layoutFile(), probe.commits.back());
  EXPECT_EQ(scene().state.blockLayout.blockAt(1, 4), 5);
  PlacedBlock* first = blocks().findAt(index);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->blockId(), 5);
  EXPECT_FLOAT_EQ(first->x(), 223);
  EXPECT_FLOAT_EQ(first->y(), 120);
  ASSERT_NE(h.engine().physics().bodyOf(*first), nullptr);
  // The block went on top, and the overlay was raised above it.
  Group& level = scene().view();
  EXPECT_EQ(level.child(level.numChildren() - 1), scene().overlay);
  EXPECT_EQ(level.child(level.numChildren() - 2), first);

  // Touching the standing block edits the cell beneath: one block, the new id.
  Watch<PlacedBlock> old(first);
  pick(7);
  touchCell(1, 4);
  EXPECT_FALSE(old);
  ASSERT_EQ(blocks().count(), 1);
  EXPECT_EQ(blocks().findAt(index)->blockId(), 7);
  EXPECT_EQ(fields(probe.commits.back())[3], "7");
  // The replaced block's body has to go with it; a count of 2 would mean an invisible obstacle was
  // left behind.
  EXPECT_EQ(h.engine().physics().bodyCount(), 1u);

  // Id 1 is the eraser: the cell goes back to 0 in the layout, and the block and its body are
  // removed.
  pick(1);
  touchCell(1, 4);
  EXPECT_EQ(blocks().count(), 0);
  EXPECT_EQ(h.engine().physics().bodyCount(), 0u);
  EXPECT_EQ(scene().state.blockLayout.blockAt(1, 4), 0);
  EXPECT_EQ(probe.commits.back(), formatLayout(BlockLayout(mainBlockGrid())));
  // One commit each for placing, replacing and erasing.
  EXPECT_EQ(probe.commits.size(), 3u);
  // Grid touches make no sound.
  EXPECT_TRUE(h.audio().plays().empty());
}

TEST_F(BlockEditorTest, EveryGridTouchReportsTheLayoutAlsoWhenNothingChanges) {
  enter();
  touchCell(5, 5);  // the eraser on an empty cell
  ASSERT_EQ(probe.commits.size(), 1u);
  // 187 single digits and the 186 commas between them.
  EXPECT_EQ(probe.commits[0].size(), 373u);
  EXPECT_EQ(layoutFile(), probe.commits[0]);

  pick(12);
  touchCell(2, 3);
  // Row 2, column 3 has cellIndex 11 + 3 = 14. The watch tells a newly made block from the old
  // one, which the equal layout texts cannot.
  Watch<PlacedBlock> first(blocks().findAt(14));
  touchCell(2, 3);  // the same id again: saved again, with a new block
  ASSERT_EQ(probe.commits.size(), 3u);
  EXPECT_EQ(probe.commits[1], probe.commits[2]);
  EXPECT_EQ(probe.commits[2].size(), 374u);
  EXPECT_EQ(fields(probe.commits[2])[13], "12");
  EXPECT_FALSE(first);
  PlacedBlock* second = blocks().findAt(14);
  ASSERT_NE(second, nullptr);
  for (int channel : {second->r, second->g, second->b}) {
    EXPECT_GE(channel, 150);
    EXPECT_LE(channel, 155);
  }
}

TEST_F(BlockEditorTest, GridSquaresAndPalettePicturesLeaveTheTouchToWhatLiesBeneath) {
  enter();
  // The same touch both edits the cell and reaches the floor, so the square acts on it without
  // claiming it.
  touchCell(9, 6);
  EXPECT_EQ(probe.floorTouches, 1);
  EXPECT_EQ(probe.commits.size(), 1u);
  pick(3);
  EXPECT_EQ(probe.floorTouches, 2);
  // The close button is a button: it keeps its touches.
  tap({30, 780});
  EXPECT_EQ(probe.floorTouches, 2);
  // The panel and the hint have no listener: a touch there reaches the floor and nothing else.
  tap({650, 1000});
  tap({300, 800});
  EXPECT_EQ(probe.floorTouches, 4);
  EXPECT_EQ(editor().selectedBlockId(), 3);
  EXPECT_EQ(probe.commits.size(), 1u);
}

TEST_F(BlockEditorTest, OnlyTheSquareWhereATouchBeganChanges) {
  enter();
  pick(6);
  // The drag starts in column 2 and passes over columns 3 to 6 with the finger down. Only the
  // began phase edits, so those four cells must stay empty.
  const Point from = onScreen(mainBlockGrid(), 6, 2);
  h.down(1, from.x, from.y);
  // A step after each event lets the engine deal with it on its own before the next one comes.
  h.step();
  for (int column = 3; column <= 6; ++column) {
    const Point over = onScreen(mainBlockGrid(), 6, column);
    h.move(1, over.x, over.y);
    h.step();
  }
  h.up(1, onScreen(mainBlockGrid(), 6, 6).x, from.y);
  h.step();
  EXPECT_EQ(probe.commits.size(), 1u);
  EXPECT_EQ(blocks().count(), 1);
  EXPECT_NE(blocks().findAt(cellIndex(mainBlockGrid(), 6, 2)), nullptr);
  // Sliding onto the palette picks nothing either.
  h.down(2, paletteOnScreen(2).x, paletteOnScreen(2).y);
  h.step();
  h.move(2, paletteOnScreen(4).x, paletteOnScreen(4).y);
  h.step();
  h.up(2, paletteOnScreen(4).x, paletteOnScreen(4).y);
  h.step();
  // The picture under the start of the touch wins: the selection goes from 6 to 2, not to 4 where
  // the finger was lifted.
  EXPECT_EQ(editor().selectedBlockId(), 2);
}

TEST_F(BlockEditorTest, AClosedEditorTakesNoTouches) {
  enter();
  editor().close();
  EXPECT_FALSE(editor().isOpen());
  EXPECT_FALSE(h.find("paletteGroup")->isVisible());
  // Both touches land where the open editor would react, yet the selection stays at 1 and nothing
  // is committed.
  pick(9);
  touchCell(4, 4);
  EXPECT_EQ(editor().selectedBlockId(), 1);
  EXPECT_TRUE(probe.commits.empty());
  // Closing is not final: the same editor can be opened again and shows its palette as before.
  editor().open();
  EXPECT_TRUE(editor().isOpen());
  EXPECT_TRUE(h.find("paletteGroup")->isVisible());
}

TEST_F(BlockEditorTest, TheCloseButtonClosesWithAClickOnlyOnceABlockIsPlaced) {
  enter();
  // With no block placed the button ignores the tap altogether: no sound, no closing and no
  // onClosed call. The point is the button's centre, y 820 - 40.
  tap({30, 780});
  EXPECT_TRUE(editor().isOpen());
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(probe.closes, 0);

  pick(4);
  touchCell(10, 10);
  // Pressed, then lifted off the button: no release, nothing happens.
  h.down(1, 30, 780);
  h.step();
  // The finger leaves the button before it is lifted, which must not count as a press even though
  // a block is now placed.
  h.move(1, 200, 700);
  h.step();
  h.up(1, 200, 700);
  h.step();
  EXPECT_TRUE(editor().isOpen());
  EXPECT_EQ(clicks(), 0);

  tap({30, 780});
  EXPECT_FALSE(editor().isOpen());
  EXPECT_FALSE(h.find("paletteGroup")->isVisible());
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(probe.closes, 1);

  // Once every block is erased again, the button does nothing.
  editor().open();
  pick(1);
  // Erasing the only block brings the count back to 0, so the rule holds again. The clicks stay at
  // 1, the one from the earlier closing.
  touchCell(10, 10);
  tap({30, 780});
  EXPECT_TRUE(editor().isOpen());
  EXPECT_EQ(clicks(), 1);
}

TEST_F(BlockEditorTest, TheLayoutTextRoundTripsThroughTheLoadIntoTheSameBlocks) {
  enter();
  struct Placement {
    int id, row, column;
  };
  // The cells include both ends of the last row, and the ids include 2 and 27, the lowest and
  // highest a cell can hold.
  const std::vector<Placement> placements{{5, 1, 4}, {12, 2, 3}, {27, 9, 6}, {2, 17, 11}, {19, 17, 1}};
  for (const Placement& p : placements) {
    pick(p.id);
    touchCell(p.row, p.column);
  }
  const std::string text = layoutFile();
  // Three of the five ids have two digits, each adding one character to the empty layout's 373.
  EXPECT_EQ(text.size(), 373u + 3);
  const BlockLayout read = parseLayout(text, mainBlockGrid());
  EXPECT_EQ(read, scene().state.blockLayout);
  EXPECT_EQ(formatLayout(read), text);

  // The five blocks are still standing when rebuild runs, so it has to replace them. The body
  // count of 5, not 10, at the end shows that it does.
  EXPECT_EQ(blocks().rebuild(read), 5);
  for (const Placement& p : placements) {
    PlacedBlock* block = blocks().findAt(cellIndex(mainBlockGrid(), p.row, p.column));
    ASSERT_NE(block, nullptr) << p.id;
    EXPECT_EQ(block->blockId(), p.id);
  }
  EXPECT_EQ(h.engine().physics().bodyCount(), 5u);
}

}  // namespace
}  // namespace tiltwick::table
