/*
 * Maps block grid cells to running indexes and screen points and back, and turns a layout into
 * comma-separated text and back. Rows, columns and indexes count from 1, while the mask and the
 * cell vector count from 0, so the shift by one is made where those are accessed. Writes by row
 * and column go through cellIndex to setBlockAtIndex, which parseLayout also uses, so a cell holds
 * only 0 or a block id. Both grids are constants that layouts point to.
 */
#include "table/block_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "libs/common/integer_text.h"
#include "libs/common/text_fields.h"

namespace tiltwick::table {
namespace {

// The arch of the table cuts the two top rows' corners off.
constexpr std::array<std::string_view, 17> kMainEditMask{
    "00011111000", "01111111110", "11111111111", "11111111111", "11111111111", "11111111111",
    "11111111111", "11111111111", "11111111111", "11111111111", "11111111111", "11111111111",
    "11111111111", "11111111111", "11111111111", "11111111111", "11111111111",
};

constexpr std::array<std::string_view, 11> kLargeEditMask{
    "0011100", "0111110", "1111111", "1111111", "1111111", "1111111",
    "1111111", "1111111", "1111111", "1111111", "1111111",
};

// The row and column counts must match the mask's strings and their lengths, because isEditable
// checks a cell against the counts and then indexes the mask unchecked.
const BlockGrid kMainBlockGrid{17, 11, 39, {106, 120}, kMainEditMask};
const BlockGrid kLargeBlockGrid{11, 7, 62, {115, 125}, kLargeEditMask};

void requireInGrid(const BlockGrid& grid, int row, int column) {
  if (!isInGrid(grid, row, column)) {
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(column) +
                            ") is outside the " + std::to_string(grid.rows) + " x " +
                            std::to_string(grid.columns) + " block grid");
  }
}

// The cell value a layout field stands for: a plain decimal block id or 0; anything else is empty.
int cellValueOf(std::string_view field) {
  const auto value = libs::common::readInteger(field, libs::common::IntegerSign::digitsOnly);
  // The upper bound is tested before the cast to int, so a huge number cannot be narrowed into a
  // valid id.
  if (!value || *value > kLastBlockId) return kEmptyCell;
  return isBlockId(static_cast<int>(*value)) ? static_cast<int>(*value) : kEmptyCell;
}

}  // namespace

const BlockGrid& mainBlockGrid() { return kMainBlockGrid; }
const BlockGrid& largeBlockGrid() { return kLargeBlockGrid; }

int cellCount(const BlockGrid& grid) { return grid.rows * grid.columns; }

bool isInGrid(const BlockGrid& grid, int row, int column) {
  return row >= 1 && row <= grid.rows && column >= 1 && column <= grid.columns;
}

int cellIndex(const BlockGrid& grid, int row, int column) {
  requireInGrid(grid, row, column);
  // On the main grid row 2, column 3 gives 1 × 11 + 3 = 14.
  return (row - 1) * grid.columns + column;
}

GridCell cellOfIndex(const BlockGrid& grid, int index) {
  if (index < 1 || index > cellCount(grid)) {
    throw std::out_of_range("cell index " + std::to_string(index) + " is outside 1 to " +
                            std::to_string(cellCount(grid)));
  }
  // Taking 1 off first keeps a row's last cell in its row: on the main grid index 11 gives 10 / 11
  // + 1 = row 1 and 10 % 11 + 1 = column 11.
  return {(index - 1) / grid.columns + 1, (index - 1) % grid.columns + 1};
}

bool isEditable(const BlockGrid& grid, int row, int column) {
  if (!isInGrid(grid, row, column)) return false;
  return grid.editMask[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] ==
         '1';
}

int editableCellCount(const BlockGrid& grid) {
  int count = 0;
  for (int row = 1; row <= grid.rows; ++row) {
    for (int column = 1; column <= grid.columns; ++column) {
      if (isEditable(grid, row, column)) ++count;
    }
  }
  return count;
}

// Does no range check: a cell outside the grid gives a point beyond its edge.
engine::Point cellCentre(const BlockGrid& grid, int row, int column) {
  return {grid.firstCentre.x + grid.cellSize * static_cast<float>(column - 1),
          grid.firstCentre.y + grid.cellSize * static_cast<float>(row - 1)};
}

std::optional<GridCell> cellAt(const BlockGrid& grid, engine::Point point) {
  const float left = grid.firstCentre.x - grid.cellSize / 2;
  const float top = grid.firstCentre.y - grid.cellSize / 2;
  // Floor, not truncation, keeps a point just left of the grid out: −0.5 cells becomes column 0,
  // not 1. On the main grid x = 184 gives (184 − 86.5) / 39 = 2.5, so column 3.
  const float column = std::floor((point.x - left) / grid.cellSize) + 1;
  const float row = std::floor((point.y - top) / grid.cellSize) + 1;
  // Compared as floats first so that a far-away or NaN point cannot overflow the conversion.
  if (!(column >= 1 && column <= static_cast<float>(grid.columns) && row >= 1 &&
        row <= static_cast<float>(grid.rows))) {
    return std::nullopt;
  }
  return GridCell{static_cast<int>(row), static_cast<int>(column)};
}

// Only the grid's address is kept, so the grid must outlive the layout, and two layouts are equal
// only when they share the same grid object.
BlockLayout::BlockLayout(const BlockGrid& grid)
    : grid_(&grid), cells_(static_cast<std::size_t>(cellCount(grid)), kEmptyCell) {}

int BlockLayout::blockAt(int row, int column) const {
  return blockAtIndex(cellIndex(*grid_, row, column));
}

int BlockLayout::blockAtIndex(int index) const {
  cellOfIndex(*grid_, index);  // range check
  return cells_[static_cast<std::size_t>(index - 1)];
}

void BlockLayout::setBlock(int row, int column, int blockId) {
  setBlockAtIndex(cellIndex(*grid_, row, column), blockId);
}

void BlockLayout::setBlockAtIndex(int index, int blockId) {
  cellOfIndex(*grid_, index);  // range check
  cells_[static_cast<std::size_t>(index - 1)] = isBlockId(blockId) ? blockId : kEmptyCell;
}

int blockCount(const BlockLayout& layout) {
  return static_cast<int>(std::count_if(layout.cells().begin(), layout.cells().end(),
                                        [](int value) { return value != kEmptyCell; }));
}

std::string formatLayout(const BlockLayout& layout) {
  std::string text;
  // Three characters per cell are enough, as a value has at most two digits and one comma.
  text.reserve(layout.cells().size() * 3);
  for (std::size_t i = 0; i < layout.cells().size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(layout.cells()[i]);
  }
  return text;
}

BlockLayout parseLayout(std::string_view text, const BlockGrid& grid) {
  BlockLayout layout(grid);
  const std::vector<std::string> values = libs::common::split(text, ",");
  // Caps the fields at the grid's size, since an index past the last cell would make
  // setBlockAtIndex throw.
  const std::size_t read = std::min(values.size(), static_cast<std::size_t>(cellCount(grid)));
  for (std::size_t i = 0; i < read; ++i) layout.setBlockAtIndex(static_cast<int>(i) + 1, cellValueOf(values[i]));
  return layout;
}

}  // namespace tiltwick::table
