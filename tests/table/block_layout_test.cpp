// The block grids' geometry and mask, and the layout file's text written and read back.
#include "table/block_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tiltwick::table {
namespace {

// "0" values joined by single commas, as the empty part of a layout text.
std::string zeros(int count) {
  // The count must be at least 1 where the result is joined to more text, since zeros(0) is empty
  // and would leave an empty value beside the comma.
  std::string text;
  for (int i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
  return text;
}

// A text of `count` fields, all "0" but those given by field number (from 1).
std::string fields(int count, const std::map<int, std::string>& given) {
  // The given strings go in unchanged, so a test can plant malformed values: fields(3, {{2, "x"}})
  // gives "0,x,0". Numbers above the count are ignored.
  std::string text;
  for (int k = 1; k <= count; ++k) {
    if (k > 1) text += ',';
    const auto it = given.find(k);
    text += it == given.end() ? "0" : it->second;
  }
  return text;
}

// Every cell is empty except those given by cellIndex.
void expectCells(const BlockLayout& layout, const std::map<int, int>& blocks) {
  // Goes through the whole grid and not just the given cells, so a block that landed in a wrong
  // cell fails too.
  for (int k = 1; k <= cellCount(layout.grid()); ++k) {
    const auto it = blocks.find(k);
    EXPECT_EQ(layout.blockAtIndex(k), it == blocks.end() ? 0 : it->second) << "cellIndex " << k;
  }
}

// ---- Grid geometry ----

struct GridCase {
  const char* name;
  const BlockGrid& grid;
  int rows, columns, editable;
  // Together with the editable count this has to fill the grid: 179 + 8 = 187 for main and 71 + 6
  // = 77 for large.
  std::set<std::pair<int, int>> closed;  // the cells without a grid square
};

const GridCase kGrids[] = {
    {"main", mainBlockGrid(), 17, 11, 179,
     {{1, 1}, {1, 2}, {1, 3}, {1, 9}, {1, 10}, {1, 11}, {2, 1}, {2, 11}}},
    {"large", largeBlockGrid(), 11, 7, 71, {{1, 1}, {1, 2}, {1, 6}, {1, 7}, {2, 1}, {2, 7}}},
};

TEST(BlockGrid, EditMaskOffersEveryCellButTheArchCorners) {
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.name);
    ASSERT_EQ(g.grid.rows, g.rows);
    ASSERT_EQ(g.grid.columns, g.columns);
    // The mask's shape is asserted first, because a missing row or a short one would make the cell
    // checks below meaningless.
    ASSERT_EQ(g.grid.editMask.size(), static_cast<std::size_t>(g.rows));
    for (std::string_view row : g.grid.editMask) ASSERT_EQ(row.size(), std::size_t(g.columns));
    EXPECT_EQ(editableCellCount(g.grid), g.editable);
    for (int r = 1; r <= g.rows; ++r) {
      for (int c = 1; c <= g.columns; ++c) {
        EXPECT_EQ(isEditable(g.grid, r, c), !g.closed.count({r, c})) << r << "," << c;
      }
    }
    // Asking about a cell outside the grid is allowed here and answers false, unlike cellIndex,
    // which throws.
    EXPECT_FALSE(isEditable(g.grid, 0, 5));
    EXPECT_FALSE(isEditable(g.grid, g.rows + 1, 5));
    EXPECT_FALSE(isEditable(g.grid, 5, g.columns + 1));
  }
}

TEST(BlockGrid, CellIndexCountsRowByRowFromOne) {
  struct Case {
    const BlockGrid& grid;
    int row, column, index;
  };
  // The index is (row - 1) × columns + column, so the same cell differs between grids: row 2,
  // column 3 is 11 + 3 = 14 on main and 7 + 3 = 10 on large.
  const Case cases[] = {
      {mainBlockGrid(), 1, 1, 1},   {mainBlockGrid(), 1, 11, 11},  {mainBlockGrid(), 2, 1, 12},
      {mainBlockGrid(), 2, 3, 14},  {mainBlockGrid(), 17, 11, 187}, {largeBlockGrid(), 1, 7, 7},
      {largeBlockGrid(), 2, 3, 10}, {largeBlockGrid(), 11, 7, 77},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellIndex(c.grid, c.row, c.column), c.index) << c.row << "," << c.column;
    // cellOfIndex must undo cellIndex exactly. The last column is the delicate case: index 11 on
    // main is still row 1, and 12 starts row 2.
    EXPECT_EQ(cellOfIndex(c.grid, c.index), (GridCell{c.row, c.column})) << c.index;
  }
  EXPECT_EQ(cellCount(mainBlockGrid()), 187);
  EXPECT_EQ(cellCount(largeBlockGrid()), 77);
}

TEST(BlockGrid, CellsOutsideTheGridAreRefused) {
  const BlockGrid& grid = mainBlockGrid();
  // Rows, columns and indices count from 1, so 0 is refused just as the first number past the end
  // is: row 18, column 12, index 188.
  EXPECT_THROW(cellIndex(grid, 0, 1), std::out_of_range);
  EXPECT_THROW(cellIndex(grid, 18, 1), std::out_of_range);
  EXPECT_THROW(cellIndex(grid, 1, 12), std::out_of_range);
  EXPECT_THROW(cellOfIndex(grid, 0), std::out_of_range);
  EXPECT_THROW(cellOfIndex(grid, 188), std::out_of_range);
  EXPECT_THROW(cellOfIndex(largeBlockGrid(), 78), std::out_of_range);
}

TEST(BlockGrid, CornerCentresFollowTheGridFormula) {
  struct Case {
    const BlockGrid& grid;
    int row, column;
    float x, y;
  };
  // Centres step by one cell size from the first: main row 2, column 3 is at x 106 + 2 × 39 = 184
  // and y 120 + 39 = 159. The large grid starts at 115, 125 and steps by 62.
  const Case cases[] = {
      {mainBlockGrid(), 1, 1, 106, 120},  {mainBlockGrid(), 1, 11, 496, 120},
      {mainBlockGrid(), 17, 1, 106, 744}, {mainBlockGrid(), 17, 11, 496, 744},
      {mainBlockGrid(), 2, 3, 184, 159},  {largeBlockGrid(), 1, 1, 115, 125},
      {largeBlockGrid(), 1, 7, 487, 125}, {largeBlockGrid(), 11, 1, 115, 745},
      {largeBlockGrid(), 11, 7, 487, 745},
  };
  for (const Case& c : cases) {
    const engine::Point centre = cellCentre(c.grid, c.row, c.column);
    EXPECT_FLOAT_EQ(centre.x, c.x) << c.row << "," << c.column;
    EXPECT_FLOAT_EQ(centre.y, c.y) << c.row << "," << c.column;
  }
  EXPECT_FLOAT_EQ(mainBlockGrid().cellSize, 39);
  EXPECT_FLOAT_EQ(largeBlockGrid().cellSize, 62);
}

TEST(BlockGrid, CellAtFindsTheSquareUnderAPoint) {
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.name);
    for (int k = 1; k <= cellCount(g.grid); ++k) {
      const GridCell cell = cellOfIndex(g.grid, k);
      // cellAt has to lead from each cell's centre back to that cell, closed cells included, as it
      // looks at the geometry and not at the mask.
      const engine::Point centre = cellCentre(g.grid, cell.row, cell.column);
      EXPECT_EQ(cellAt(g.grid, centre), cell) << k;
    }
  }
  // Squares meet edge to edge: a shared edge belongs to the square right of or below it.
  struct Case {
    const BlockGrid& grid;
    engine::Point point;
    std::optional<GridCell> cell;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The outer edges lie half a cell from the outer centres: main runs from 106 - 19.5 = 86.5 to
  // 496 + 19.5 = 515.5 across. The left and top edges belong to the grid, the right and bottom
  // ones do not.
  const Case cases[] = {
      {mainBlockGrid(), {86.5f, 100.5f}, GridCell{1, 1}},
      {mainBlockGrid(), {125.5f, 139.5f}, GridCell{2, 2}},
      {mainBlockGrid(), {125.4f, 139.4f}, GridCell{1, 1}},
      {mainBlockGrid(), {515.4f, 763.4f}, GridCell{17, 11}},
      {mainBlockGrid(), {515.5f, 700}, std::nullopt},
      {mainBlockGrid(), {300, 763.5f}, std::nullopt},
      {mainBlockGrid(), {86.4f, 300}, std::nullopt},
      {mainBlockGrid(), {300, 100.4f}, std::nullopt},
      {largeBlockGrid(), {84, 94}, GridCell{1, 1}},
      {largeBlockGrid(), {517.9f, 775.9f}, GridCell{11, 7}},
      {largeBlockGrid(), {518, 400}, std::nullopt},
      {largeBlockGrid(), {1e30f, -1e30f}, std::nullopt},
      {largeBlockGrid(), {nan, 300}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cellAt(c.grid, c.point), c.cell) << c.point.x << "," << c.point.y;
  }
}

// ---- The layout ----

TEST(BlockLayout, StoresBlockIdsAndEmptiesTheCellForAnythingElse) {
  // A new layout starts with every cell empty.
  BlockLayout layout(mainBlockGrid());
  EXPECT_EQ(blockCount(layout), 0);
  layout.setBlock(2, 3, 12);
  layout.setBlock(17, 11, 27);
  layout.setBlock(5, 5, 2);
  EXPECT_EQ(layout.blockAt(2, 3), 12);
  EXPECT_EQ(layout.blockAtIndex(14), 12);
  EXPECT_EQ(layout.blockAtIndex(187), 27);
  EXPECT_EQ(blockCount(layout), 3);
  // The eraser's id, 0, a number above 27 and a negative one are no blocks. The first pass empties
  // the cell that held 2, and the others show that such ids are not stored either.
  for (int notABlock : {1, 0, 28, -3}) {
    layout.setBlock(5, 5, notABlock);
    EXPECT_EQ(layout.blockAt(5, 5), 0) << notABlock;
  }
  EXPECT_EQ(blockCount(layout), 2);
  // A bad id only empties a cell, but a cell outside the grid throws.
  EXPECT_THROW(layout.setBlock(18, 1, 5), std::out_of_range);
  EXPECT_THROW(layout.blockAtIndex(188), std::out_of_range);
}

TEST(BlockLayout, BlockCountIncludesCellsOutsideTheEditMask) {
  // Cells that the editor never offers can still hold a block read from a file.
  BlockLayout layout(mainBlockGrid());
  // Row 1, column 1 and row 2, column 11 are both closed by the mask, yet setBlock accepts them
  // and they count.
  layout.setBlock(1, 1, 5);
  layout.setBlock(2, 11, 6);
  EXPECT_EQ(blockCount(layout), 2);
}

// ---- The layout text ----

TEST(LayoutText, EmptyLayoutsAreAllZeros) {
  const std::string mainText = formatLayout(BlockLayout(mainBlockGrid()));
  EXPECT_EQ(mainText, zeros(187));
  // n values need n - 1 commas: 187 + 186 = 373 for main and 77 + 76 = 153 for large.
  EXPECT_EQ(mainText.size(), 373u);
  const std::string largeText = formatLayout(BlockLayout(largeBlockGrid()));
  EXPECT_EQ(largeText, zeros(77));
  EXPECT_EQ(largeText.size(), 153u);
}

TEST(LayoutText, OneTwoDigitBlockInRowTwoColumnThree) {
  BlockLayout mainLayout(mainBlockGrid());
  mainLayout.setBlock(2, 3, 12);
  const std::string mainText = formatLayout(mainLayout);
  // 13 empty cells, the block in cell 14 and 173 more make 187 values; the second digit makes the
  // text one longer than an empty layout's.
  EXPECT_EQ(mainText, zeros(13) + ",12," + zeros(173));
  EXPECT_EQ(mainText.size(), 374u);

  BlockLayout largeLayout(largeBlockGrid());
  largeLayout.setBlock(2, 3, 12);
  const std::string largeText = formatLayout(largeLayout);
  EXPECT_EQ(largeText, zeros(9) + ",12," + zeros(67));
  EXPECT_EQ(largeText.size(), 154u);
}

TEST(LayoutText, NothingMarksWhereARowEnds) {
  BlockLayout layout(largeBlockGrid());
  // Cells 7 and 8 are neighbours in the text though they lie in different rows, so the reader can
  // tell rows apart only by knowing the grid's column count.
  layout.setBlock(1, 7, 3);
  layout.setBlock(2, 1, 27);
  layout.setBlock(11, 7, 9);
  EXPECT_EQ(formatLayout(layout), zeros(6) + ",3,27," + zeros(68) + ",9");
}

TEST(LayoutText, WhatIsWrittenReadsBackTheSame) {
  for (const GridCase& g : kGrids) {
    BlockLayout layout(g.grid);
    // 2 + k % 26 stays within the block ids 2 to 27 and reaches both ends: cell 25 gets 27 and
    // cell 52 gets 2.
    for (int k = 1; k <= cellCount(g.grid); k += 3) layout.setBlockAtIndex(k, 2 + k % 26);
    EXPECT_EQ(parseLayout(formatLayout(layout), g.grid), layout) << g.name;
  }
}

// One text and the cells it should fill; a value that is not a block id must leave its cell empty
// without shifting the ones after it.
struct ParseCase {
  const char* what;
  std::string text;
  std::map<int, int> blocks;  // cellIndex → block id; every other cell empty
};

TEST(LayoutText, ReadingTheMainGridToleratesAnyText) {
  // A value counts only if, with the white space around it removed, it is all digits and lies
  // between 2 and 27; "012" is read as 12. Missing values leave their cells empty, and values
  // after cell 187 are dropped.
  const ParseCase cases[] = {
      {"exact form", zeros(13) + ",12," + zeros(173), {{14, 12}}},
      {"empty text", "", {}},
      {"only white space", " \n", {}},
      {"spaces around values", fields(187, {{1, " 2"}, {14, "12 "}, {15, " \t7 "}}),
       {{1, 2}, {14, 12}, {15, 7}}},
      {"the eraser's id", fields(187, {{14, "1"}}), {}},
      {"above the last block id", fields(187, {{14, "28"}, {15, "27"}}), {{15, 27}}},
      {"a sign", fields(187, {{14, "-3"}, {15, "+3"}}), {}},
      {"a fraction", fields(187, {{14, "2.0"}, {15, "2."}}), {}},
      {"an empty value", fields(187, {{14, ""}, {15, "9"}}), {{15, 9}}},
      {"a space inside", fields(187, {{14, "1 2"}}), {}},
      {"not a number", fields(187, {{14, "x"}, {15, "0x5"}, {16, "5a"}}), {}},
      {"too large for an int", fields(187, {{14, "99999999999999999999"}}), {}},
      {"leading zeros", fields(187, {{14, "012"}, {15, "000"}}), {{14, 12}}},
      {"CRLF after the last value", fields(187, {{187, "7"}}) + "\r\n", {{187, 7}}},
      {"a trailing comma", fields(187, {{187, "7"}}) + ",", {{187, 7}}},
      {"fewer values", "3,4", {{1, 3}, {2, 4}}},
      {"values after the last cell", fields(190, {{186, "4"}, {188, "5"}, {190, "6"}}),
       {{186, 4}}},
      {"outside the edit mask", fields(187, {{1, "5"}, {12, "6"}}), {{1, 5}, {12, 6}}},
      // Split as the table splits every text: a leading comma gives no empty first value, so value
      // k still lands in cell k; a second comma right after it is an empty first value.
      {"a leading comma", "," + fields(187, {{1, "3"}, {14, "12"}, {187, "7"}}), {{1, 3}, {14, 12}, {187, 7}}},
      {"two leading commas", ",," + fields(187, {{14, "12"}}), {{15, 12}}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectCells(parseLayout(c.text, mainBlockGrid()), c.blocks);
  }
}

TEST(LayoutText, TheLargeGridReadsTheMainGridsTextCellByCellIndex) {
  // Value k lands in the large grid's cell k: main row 1 column 11 becomes row 2 column 4 here.
  BlockLayout mainLayout(mainBlockGrid());
  // cellIndex 11, which is 7 + 4 on the large grid and so row 2, column 4.
  mainLayout.setBlock(1, 11, 9);
  mainLayout.setBlock(2, 3, 12);   // cellIndex 14: row 2 column 7 here, outside this mask
  mainLayout.setBlock(7, 11, 20);  // cellIndex 77: the last cell here
  mainLayout.setBlock(8, 1, 21);   // cellIndex 78: not looked at
  const BlockLayout large = parseLayout(formatLayout(mainLayout), largeBlockGrid());
  EXPECT_EQ(large.blockAt(2, 4), 9);
  EXPECT_EQ(large.blockAt(2, 7), 12);
  EXPECT_EQ(large.blockAt(11, 7), 20);
  // Cell 14 counts although the editor has no square there; cell 78 is beyond the grid and lost.
  EXPECT_EQ(blockCount(large), 3);
  // The next save writes the large grid's own 77 values.
  EXPECT_EQ(formatLayout(large), fields(77, {{11, "9"}, {14, "12"}, {77, "20"}}));
}

TEST(LayoutText, TheMainGridReadsTheLargeGridsTextAsItsFirstCells) {
  BlockLayout largeLayout(largeBlockGrid());
  largeLayout.setBlock(2, 3, 12);  // cellIndex 10: main row 1 column 10, outside that mask
  largeLayout.setBlock(11, 7, 4);  // cellIndex 77
  // The text has only 77 values, so the remaining 110 cells of the main grid stay empty.
  const BlockLayout mainLayout = parseLayout(formatLayout(largeLayout), mainBlockGrid());
  // Index 77 is the large grid's last cell but row 7, column 11 on main, as 6 × 11 + 11 = 77.
  expectCells(mainLayout, {{10, 12}, {77, 4}});
  EXPECT_EQ(mainLayout.blockAt(1, 10), 12);
}

}  // namespace
}  // namespace tiltwick::table
