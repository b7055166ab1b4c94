/*
 * Makes, finds and removes the block pictures that stand in the level group, each with a static
 * body. No list of blocks is kept: blocks() reads the group's children afresh, and the counting,
 * searching and removing methods work from that result. rebuild() clears the group's blocks and
 * calls place() for each filled cell.
 */
#include "table/placed_blocks.h"

#include <stdexcept>

namespace tiltwick::table {

using namespace engine;

std::string blockPictureFile(int paletteId) { return "block" + std::to_string(paletteId) + ".png"; }

PlacedBlock::PlacedBlock(int blockId, GridCell cell, int cellIndex, float size)
    : Image(blockPictureFile(blockId), size, size), blockId_(blockId), cell_(cell), cellIndex_(cellIndex) {
  name = kPlacedBlockName;
}

PlacedBlocks::PlacedBlocks(Engine& engine, Group& levelGroup, const BlockGrid& grid, RandomBetween randomBetween)
    : engine_(engine), levelGroup_(&levelGroup), grid_(&grid), randomBetween_(std::move(randomBetween)) {
  if (!randomBetween_) throw std::invalid_argument("placed blocks need a random source for their colours");
}

// The checks come before the insert, so a refused call leaves the group as it was. The colours are
// drawn last, so a failed call uses up no random numbers either.
PlacedBlock& PlacedBlocks::place(int row, int column, int blockId) {
  if (!isBlockId(blockId)) {
    throw std::invalid_argument("block id " + std::to_string(blockId) + " is not a block (2 to 27)");
  }
  const int index = cellIndex(*grid_, row, column);
  Group* group = levelGroup_.get();
  if (!group) throw std::logic_error("the level group of the placed blocks is gone");
  if (!engine_.physics().isRunning()) throw std::logic_error("placed blocks need a running physics world");

  auto* block = group->insert(std::make_unique<PlacedBlock>(blockId, GridCell{row, column}, index, grid_->cellSize));
  const Point centre = cellCentre(*grid_, row, column);
  block->setPosition(centre.x, centre.y);

  physics::BodyDef def;
  def.type = physics::BodyType::staticBody;
  def.material.density = kBlockMaterial.density;
  def.material.friction = kBlockMaterial.friction;
  def.material.bounce = kBlockMaterial.bounce;
  def.name = kPlacedBlockName;
  try {
    engine_.physics().addBody(*block, def);
  } catch (...) {
    block->removeSelf();  // no block stands without its body
    throw;
  }

  // Drawn one after the other so that a seeded source gives the same colours every run.
  block->r = randomBetween_(kBlockColourRange.low, kBlockColourRange.high);
  block->g = randomBetween_(kBlockColourRange.low, kBlockColourRange.high);
  block->b = randomBetween_(kBlockColourRange.low, kBlockColourRange.high);
  return *block;
}

int PlacedBlocks::removeAt(int cellIndex) {
  int removed = 0;
  // blocks() returns a separate vector, so removing a child does not shift the sequence being
  // walked.
  for (PlacedBlock* block : blocks()) {
    if (block->cellIndex() != cellIndex) continue;
    block->removeSelf();  // its body dies with it
    ++removed;
  }
  return removed;
}

int PlacedBlocks::rebuild(const BlockLayout& layout) {
  // The address is compared, not the contents: a layout on an equal copy of the grid is refused.
  // This comes before clear(), so the standing blocks survive the refusal.
  if (&layout.grid() != grid_) throw std::invalid_argument("the layout is not of the placed blocks' grid");
  clear();
  int made = 0;
  // Cell indexes start at 1 and include cellCount() itself. If place() throws on the way, the
  // blocks made so far stay.
  for (int index = 1; index <= cellCount(*grid_); ++index) {
    const int blockId = layout.blockAtIndex(index);
    if (blockId == kEmptyCell) continue;
    const GridCell cell = cellOfIndex(*grid_, index);
    place(cell.row, cell.column, blockId);
    ++made;
  }
  return made;
}

void PlacedBlocks::knockOut(DisplayObject* object) {
  PlacedBlock* block = asPlacedBlock(object);
  // A block already removed from the level group no longer has it as parent, so a second contact
  // with the same block ends here.
  if (!block || block->parent() != levelGroup_.get()) return;
  block->removeSelf();
}

void PlacedBlocks::clear() {
  for (PlacedBlock* block : blocks()) block->removeSelf();
}

std::vector<PlacedBlock*> PlacedBlocks::blocks() const {
  std::vector<PlacedBlock*> found;
  Group* group = levelGroup_.get();
  if (!group) return found;
  for (std::size_t i = 0; i < group->numChildren(); ++i) {
    if (PlacedBlock* block = asPlacedBlock(group->child(i))) found.push_back(block);
  }
  return found;
}

PlacedBlock* PlacedBlocks::findAt(int cellIndex) const {
  const std::vector<PlacedBlock*> standing = blocks();
  // Later children are drawn on top, so the walk runs backwards and the first match is the topmost
  // block.
  for (auto it = standing.rbegin(); it != standing.rend(); ++it) {
    if ((*it)->cellIndex() == cellIndex) return *it;
  }
  return nullptr;
}

// The type decides, not the name, and a null object gives nullptr.
PlacedBlock* PlacedBlocks::asPlacedBlock(DisplayObject* object) { return dynamic_cast<PlacedBlock*>(object); }

}  // namespace tiltwick::table
