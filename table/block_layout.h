#pragma once
// The block editor's grids and the layout of block ids on them, with the layout file's text form.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/geometry.h"

namespace tiltwick::table {

inline constexpr int kEmptyCell = 0;
inline constexpr int kEraserId = 1;  // a palette id, never stored in a cell
inline constexpr int kFirstBlockId = 2;
inline constexpr int kLastBlockId = 27;

// True for the palette ids of the 26 blocks, 2 to 27.
constexpr bool isBlockId(int id) { return id >= kFirstBlockId && id <= kLastBlockId; }

// One block editor grid. Rows and columns count from 1, row 1 at the top, column 1 at the left.
struct BlockGrid {
  int rows = 0;
  int columns = 0;
  float cellSize = 0;  // squares and blocks are cellSize × cellSize and meet edge to edge
  engine::Point firstCentre;  // centre of row 1, column 1
  // One text per row, one character per column: '1' where the editor offers a grid square.
  std::span<const std::string_view> editMask;
};

// 17 × 11 cells of 39 points, centres x = 106 + 39 (c − 1), y = 120 + 39 (r − 1); 179 editable.
const BlockGrid& mainBlockGrid();
// 11 × 7 cells of 62 points, centres x = 115 + 62 (c − 1), y = 125 + 62 (r − 1); 71 editable.
const BlockGrid& largeBlockGrid();

struct GridCell {
  int row = 0;
  int column = 0;
  bool operator==(const GridCell&) const = default;
};

int cellCount(const BlockGrid& grid);
bool isInGrid(const BlockGrid& grid, int row, int column);
// (row − 1) × columns + column: 1 to cellCount, row by row, left to right, editable or not.
int cellIndex(const BlockGrid& grid, int row, int column);
// The cell with the given cellIndex; throws std::out_of_range outside 1 to cellCount.
GridCell cellOfIndex(const BlockGrid& grid, int index);
// False outside the grid.
bool isEditable(const BlockGrid& grid, int row, int column);
int editableCellCount(const BlockGrid& grid);
engine::Point cellCentre(const BlockGrid& grid, int row, int column);
// The cell whose square holds the point, edges belonging to the cell right of or below them;
// nothing outside the grid. Editable or not: the caller checks the mask.
std::optional<GridCell> cellAt(const BlockGrid& grid, engine::Point point);

// The block id of every cell of one grid: 0 empty, 2 to 27 a block.
class BlockLayout {
 public:
  // All cells empty.
  explicit BlockLayout(const BlockGrid& grid);

  const BlockGrid& grid() const { return *grid_; }
  // The cell values in cellIndex order: entry k − 1 holds the cell with cellIndex k.
  const std::vector<int>& cells() const { return cells_; }

  // These throw std::out_of_range for a cell outside the grid.
  int blockAt(int row, int column) const;
  int blockAtIndex(int index) const;
  // A block id is stored; anything else, the eraser's 1 included, empties the cell.
  void setBlock(int row, int column, int blockId);
  void setBlockAtIndex(int index, int blockId);

  bool operator==(const BlockLayout&) const = default;

 private:
  const BlockGrid* grid_;
  std::vector<int> cells_;
};

// The number of cells, editable or not, that hold a block.
int blockCount(const BlockLayout& layout);

// The layout file's text: every cell value in cellIndex order in decimal, joined by single commas,
// with no spaces and no line end.
std::string formatLayout(const BlockLayout& layout);

// Reads a layout text of any form: field k (split at the commas by libs::common::split, so a leading
// comma gives no empty first field) fills the cell with cellIndex k, edit mask or not. A field that is
// not, after trimming white space, a plain unsigned decimal 0 or 2 to 27 is an empty cell; cells
// beyond the last field stay empty; fields after the last cell are not looked at. "" is the empty
// layout.
BlockLayout parseLayout(std::string_view text, const BlockGrid& grid);

}  // namespace tiltwick::table
