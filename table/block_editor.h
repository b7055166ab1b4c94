#pragma once
// The table's block editor: the grid squares over the upper playfield and the palette along the
// bottom. A palette touch picks a block (or the eraser); a grid touch puts it into the cell, or
// empties the cell, and hands the changed layout to the scene to save. Palette pictures and grid
// squares never claim a touch, so the flipper buttons and the plunger beneath them still work.
#include <functional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/ui/image_button.h"
#include "engine/ui/text_label.h"
#include "table/block_layout.h"
#include "table/placed_blocks.h"
#include "table/table_state.h"

namespace tiltwick::table {

// What differs between the table's editor and the large-block table's.
struct BlockEditorOptions {
  const BlockGrid* grid = &mainBlockGrid();
  // A frame around the picked palette picture.
  bool selectionFrame = true;
  // The close button's centre in the palette group.
  engine::Point closeButtonCentre{30, -40};

  static BlockEditorOptions mainTable() { return {}; }
  static BlockEditorOptions largeBlocks() { return {&largeBlockGrid(), false, {30, -30}}; }
};

// One empty-cell square of the editor grid.
class GridSquare : public engine::Image {
 public:
  GridSquare(GridCell cell, int cellIndex, float size);
  GridCell cell() const { return cell_; }
  int row() const { return cell_.row; }
  int column() const { return cell_.column; }
  int cellIndex() const { return cellIndex_; }

 private:
  GridCell cell_;
  int cellIndex_;
};

// One picture of the palette, carrying its palette id (1 erases, 2 to 27 are blocks).
class PalettePicture : public engine::Image {
 public:
  PalettePicture(int paletteId, float size);
  int paletteId() const { return paletteId_; }

 private:
  int paletteId_;
};

class BlockEditor {
 public:
  static constexpr const char* kHintText = "Touch a block below and then on a square above.";
  static constexpr int kPaletteRows = 3;
  static constexpr int kPaletteColumns = 9;
  // Palette ids run from 1 to kPaletteSize.
  static constexpr int kPaletteSize = kPaletteRows * kPaletteColumns;
  static constexpr float kPaletteGroupY = 820;

  struct Hooks {
    // After every grid touch, also one that changed nothing: the scene commits the layout (counts
    // blocksPlaced, writes formatLayout(layout) to the level's layout file, resets the game and
    // the best). Required.
    std::function<void(const BlockLayout& layout)> onLayoutChanged;
    // Last step of every grid touch: the table raises its menu overlay here. May be empty.
    std::function<void()> afterGridTouch;
    // The close button has closed the editor (after its click). May be empty.
    std::function<void()> onClosed;
  };

  // Builds, bottom to top, into paletteGroup the panel, the hint line, `closeEditButton`, the 27
  // `blockPalette` pictures and (with the option) `selectionFrame`, then moves the group to
  // y 820; into editGridGroup one `editGrid` square per editable cell in row order. Both groups
  // are hidden. The editor reads and writes state.selectedBlockId and state.blockLayout (which
  // must be of options.grid) and reads state.blocksPlaced; placed blocks go through `blocks`
  // (of the same grid). `click` is the scene's loaded button click. Throws std::invalid_argument
  // for a grid mismatch or a missing onLayoutChanged.
  BlockEditor(engine::Engine& engine, engine::Group& editGridGroup, engine::Group& paletteGroup, TableState& state,
              PlacedBlocks& blocks, engine::SoundHandle click, Hooks hooks,
              BlockEditorOptions options = BlockEditorOptions::mainTable());
  BlockEditor(const BlockEditor&) = delete;
  BlockEditor& operator=(const BlockEditor&) = delete;

  // The editor is open exactly while the grid group is visible; the palette goes with it.
  void open();
  void close();
  bool isOpen() const;

  // The palette touch: picks the id (1 to 27; others are ignored) and moves the frame to it.
  void selectPaletteBlock(int paletteId);
  // The grid touch on an editable cell: the cell's blocks go, the picked block is placed (or the
  // cell emptied), the layout is handed to the scene, then afterGridTouch. A cell that is not
  // editable is ignored.
  void onGridCellTouch(int row, int column);
  // For good, from the table's leave on: the close button, the palette and the grid take no touch.
  void disableInput();

  const BlockEditorOptions& options() const { return options_; }
  int selectedBlockId() const { return state_.selectedBlockId; }

  // The editor's objects; nullptr once gone with their groups (or the frame when not built).
  engine::Rect* palettePanel() const { return panel_.get(); }
  engine::TextLabel* hintLabel() const { return hint_.get(); }
  engine::ImageButton* closeButton() const { return closeButton_.get(); }
  engine::Rect* selectionFrame() const { return frame_.get(); }
  PalettePicture* palettePicture(int paletteId) const;
  GridSquare* gridSquare(int row, int column) const;
  int gridSquareCount() const { return static_cast<int>(squares_.size()); }

  const engine::LifeToken& lifeToken() const { return life_; }

 private:
  void buildPaletteChrome(engine::Group& group);
  void buildPalette(engine::Group& group);
  void buildEditGrid(engine::Group& group);
  void onCloseButtonReleased();

  engine::Engine& engine_;
  engine::Watch<engine::Group> editGridGroup_;
  engine::Watch<engine::Group> paletteGroup_;
  TableState& state_;
  PlacedBlocks& blocks_;
  engine::SoundHandle click_;
  Hooks hooks_;
  BlockEditorOptions options_;

  engine::Watch<engine::Rect> panel_;
  engine::Watch<engine::TextLabel> hint_;
  engine::Watch<engine::ImageButton> closeButton_;
  engine::Watch<engine::Rect> frame_;
  std::vector<engine::Watch<PalettePicture>> palette_;  // entry id − 1
  std::vector<engine::Watch<GridSquare>> squares_;      // row order
  engine::LifeToken life_;
};

}  // namespace tiltwick::table
