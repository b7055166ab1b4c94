#pragma once
// The blocks of a layout standing on the table: one picture with a static body per filled cell,
// each a direct child of the level group, the newest on top. The ball knocks them out; the
// editor and the layout load make and remove them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "table/block_layout.h"

namespace tiltwick::table {

// The name the ball's contact rules look for.
inline constexpr const char* kPlacedBlockName = "block";

// Every block bounces the ball alike.
struct BlockMaterial {
  float density;
  float friction;
  float bounce;
};
inline constexpr BlockMaterial kBlockMaterial{1.8f, 0.3f, 0.8f};

// Each spark colour channel of a block is drawn from this range when the block is made.
struct BlockColourRange {
  int low;
  int high;
};
inline constexpr BlockColourRange kBlockColourRange{150, 155};

// "block<id>.png": the picture of a palette id, the eraser's and the blocks' alike.
std::string blockPictureFile(int paletteId);

class PlacedBlock : public engine::Image {
 public:
  PlacedBlock(int blockId, GridCell cell, int cellIndex, float size);

  int blockId() const { return blockId_; }
  int row() const { return cell_.row; }
  int column() const { return cell_.column; }
  GridCell cell() const { return cell_; }
  int cellIndex() const { return cellIndex_; }

  // The start colour of the sparks of a hit on this block; the picture itself is never tinted.
  int r = 0;
  int g = 0;
  int b = 0;

 private:
  int blockId_;
  GridCell cell_;
  int cellIndex_;
};

class PlacedBlocks {
 public:
  // The scene's randomBetween(low, high): a whole number from low to high.
  using RandomBetween = std::function<int(int low, int high)>;

  // Blocks go into levelGroup, which must stand at the origin untransformed (their bodies take
  // its points as content points), sized and placed by `grid`. Throws std::invalid_argument
  // when randomBetween is empty.
  PlacedBlocks(engine::Engine& engine, engine::Group& levelGroup, const BlockGrid& grid, RandomBetween randomBetween);

  const BlockGrid& grid() const { return *grid_; }

  // Makes the block of blockId (2 to 27) on the cell, on top of the level group, with its static
  // body, then draws its r, g and b in that order. It does not remove a block already there.
  // Throws std::invalid_argument for another id, std::out_of_range for a cell outside the grid,
  // std::logic_error when the physics world is not running.
  PlacedBlock& place(int row, int column, int blockId);
  // Removes every block standing on the cell, with its body; returns how many there were.
  int removeAt(int cellIndex);
  // Removes every block, then makes one for each filled cell of the layout in cellIndex order,
  // edit mask or not. Returns the number made. The layout must be of this grid
  // (std::invalid_argument otherwise).
  int rebuild(const BlockLayout& layout);
  // A hit: the block goes with its body. Safe inside a contact listener; a block that is already
  // gone or is not one of these does nothing.
  void knockOut(engine::DisplayObject* block);
  void clear();

  // Blocks standing now, bottom to top.
  std::vector<PlacedBlock*> blocks() const;
  int count() const { return static_cast<int>(blocks().size()); }
  // The topmost block on the cell, or nullptr.
  PlacedBlock* findAt(int cellIndex) const;
  // The object as a placed block (a contact's other object, say), or nullptr.
  static PlacedBlock* asPlacedBlock(engine::DisplayObject* object);

 private:
  engine::Engine& engine_;
  engine::Watch<engine::Group> levelGroup_;
  const BlockGrid* grid_;
  RandomBetween randomBetween_;
};

}  // namespace tiltwick::table
