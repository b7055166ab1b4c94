/*
 * Lets the player change the table's blocks by touch: a palette picture selects a block and a grid
 * square receives it. The constructor builds both groups once and hides them; open and close only
 * switch their visibility. The selection lives in the shared TableState, and a grid touch changes
 * the placed blocks and the layout together before the scene's hooks hear of it. The display
 * objects belong to their groups, so the editor watches them and their listeners watch the editor,
 * and either side may go first.
 */
#include "table/block_editor.h"

#include <stdexcept>

#include "engine/display/content_area.h"

namespace tiltwick::table {

using namespace engine;

namespace {

// The palette's looks, in points within the palette group.
constexpr Size kPanelSize{bleedArea.width, 280};
constexpr Point kPanelCentre{contentCentre.x, 100};
constexpr Color kPanelColour{0, 0, 0, 255};
constexpr TextBox kHintBox{0, -35, contentArea.width, 30};
constexpr const char* kHintFont = "DroidSans-Bold";
constexpr float kHintFontSize = 20;
constexpr Color kHintColour{255, 255, 255, 255};
constexpr float kCloseButtonSize = 50;
// A pitch of 66 with pictures of 62 leaves a gap of 4 between neighbours.
constexpr float kPicturePitch = 66;
constexpr float kPictureSize = 62;
constexpr Point kFirstPictureCentre{36.5f, 34};
constexpr float kFrameSize = 66;
constexpr float kFrameStrokeWidth = 4;
constexpr Color kFrameColour{255, 255, 255, 255};
constexpr const char* kGridSquarePicture = "block31.png";

// Ids count from 1 along each row. Id 1 lies at (36.5, 34); id kPaletteColumns + 1 starts the
// second row at (36.5, 34 + 66 = 100). The selection frame uses the same centres, so it stays
// lined up with the pictures.
Point palettePictureCentre(int paletteId) {
  const int row = (paletteId - 1) / BlockEditor::kPaletteColumns + 1;
  const int column = (paletteId - 1) % BlockEditor::kPaletteColumns + 1;
  return {kFirstPictureCentre.x + kPicturePitch * static_cast<float>(column - 1),
          kFirstPictureCentre.y + kPicturePitch * static_cast<float>(row - 1)};
}

}  // namespace

GridSquare::GridSquare(GridCell cell, int cellIndex, float size)
    : Image(kGridSquarePicture, size, size), cell_(cell), cellIndex_(cellIndex) {
  name = "editGrid";
}

PalettePicture::PalettePicture(int paletteId, float size)
    : Image(blockPictureFile(paletteId), size, size), paletteId_(paletteId) {
  name = "blockPalette";
}

BlockEditor::BlockEditor(Engine& engine, Group& editGridGroup, Group& paletteGroup, TableState& state,
                         PlacedBlocks& blocks, SoundHandle click, Hooks hooks, BlockEditorOptions options)
    : engine_(engine),
      editGridGroup_(&editGridGroup),
      paletteGroup_(&paletteGroup),
      state_(state),
      blocks_(blocks),
      click_(click),
      hooks_(std::move(hooks)),
      options_(options) {
  // The checks come before anything is built, so a refused editor adds nothing to either group.
  if (!options_.grid) throw std::invalid_argument("the block editor needs a grid");
  // Addresses are compared, not contents: an equal copy of the grid is refused. Cell indices are
  // passed between all three, so they must mean the same cell in each.
  if (&state_.blockLayout.grid() != options_.grid || &blocks_.grid() != options_.grid) {
    throw std::invalid_argument("the block editor, its layout and its placed blocks must share one grid");
  }
  if (!hooks_.onLayoutChanged) throw std::invalid_argument("the block editor needs onLayoutChanged");
  // The panel is added before the pictures, so that its opaque black lies behind them.
  buildPaletteChrome(paletteGroup);
  buildPalette(paletteGroup);
  buildEditGrid(editGridGroup);
  close();
}

void BlockEditor::buildPaletteChrome(Group& group) {
  auto* panel = group.add<Rect>(kPanelSize.width, kPanelSize.height);
  panel->name = "palettePanel";
  panel->fill = kPanelColour;
  panel->setPosition(kPanelCentre.x, kPanelCentre.y);
  panel_ = panel;

  auto* hint = group.add<TextLabel>(kHintText, kHintBox, kHintFont, kHintFontSize, kHintColour, TextAlign::center);
  hint->name = "paletteHint";
  hint_ = hint;

  ImageButtonDef def;
  def.normalImage = "closeEditButton-up.png";
  def.pressedImage = "closeEditButton-press.png";
  def.width = kCloseButtonSize;
  def.height = kCloseButtonSize;
  def.id = std::string("closeEditButton");
  auto* button = group.add<ImageButton>(def);
  button->name = "closeEditButton";
  button->setPosition(options_.closeButtonCentre.x, options_.closeButtonCentre.y);
  // The button belongs to the group and may outlive the editor; the watch then gives null and the
  // release does nothing.
  button->onRelease = [editor = Watch<BlockEditor>(this)](const ButtonEvent&) {
    if (BlockEditor* self = editor.get()) self->onCloseButtonReleased();
  };
  closeButton_ = button;
}

void BlockEditor::buildPalette(Group& group) {
  for (int id = 1; id <= kPaletteSize; ++id) {
    auto* picture = group.insert(std::make_unique<PalettePicture>(id, kPictureSize));
    const Point centre = palettePictureCentre(id);
    picture->setPosition(centre.x, centre.y);
    picture->setTouchListener([editor = Watch<BlockEditor>(this), id](TouchEvent& event) {
      if (event.phase == TouchPhase::began) {
        if (BlockEditor* self = editor.get()) self->selectPaletteBlock(id);
      }
      return false;  // the flipper buttons and the plunger beneath still hear it
    });
    palette_.emplace_back(picture);
  }
  // Moves the whole palette at once; the centres of the pictures and the frame stay relative to
  // the group.
  group.setPosition(0, kPaletteGroupY);
  if (options_.selectionFrame) {
    auto* frame = group.add<Rect>(kFrameSize, kFrameSize);
    frame->name = "selectionFrame";
    frame->fill = Color{0, 0, 0, 0};
    frame->strokeWidth = kFrameStrokeWidth;
    frame->stroke = kFrameColour;
    frame_ = frame;
  }
  // Called once the frame exists, so the frame starts on the block already selected in the state.
  // An id outside the palette leaves both the selection and the frame as they are.
  selectPaletteBlock(state_.selectedBlockId);
}

void BlockEditor::buildEditGrid(Group& group) {
  const BlockGrid& grid = *options_.grid;
  for (int row = 1; row <= grid.rows; ++row) {
    for (int column = 1; column <= grid.columns; ++column) {
      // Cells that cannot be edited get no square, so gridSquare returns null for them.
      if (!isEditable(grid, row, column)) continue;
      auto* square = group.insert(
          std::make_unique<GridSquare>(GridCell{row, column}, cellIndex(grid, row, column), grid.cellSize));
      const Point centre = cellCentre(grid, row, column);
      square->setPosition(centre.x, centre.y);
      square->setTouchListener([editor = Watch<BlockEditor>(this), row, column](TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
          if (BlockEditor* self = editor.get()) self->onGridCellTouch(row, column);
        }
        return false;  // whatever lies beneath (an overlay button, the plunger) acts as well
      });
      squares_.emplace_back(square);
    }
  }
}

void BlockEditor::open() {
  if (Group* grid = editGridGroup_.get()) grid->setVisible(true);
  if (Group* palette = paletteGroup_.get()) palette->setVisible(true);
}

void BlockEditor::close() {
  if (Group* grid = editGridGroup_.get()) grid->setVisible(false);
  if (Group* palette = paletteGroup_.get()) palette->setVisible(false);
}

// Judged by the grid group alone; once that group is gone, the editor counts as closed.
bool BlockEditor::isOpen() const {
  Group* grid = editGridGroup_.get();
  return grid && grid->isVisible();
}

void BlockEditor::selectPaletteBlock(int paletteId) {
  if (paletteId < 1 || paletteId > kPaletteSize) return;
  state_.selectedBlockId = paletteId;
  if (Rect* frame = frame_.get()) {
    const Point centre = palettePictureCentre(paletteId);
    frame->setPosition(centre.x, centre.y);
  }
}

void BlockEditor::onGridCellTouch(int row, int column) {
  const BlockGrid& grid = *options_.grid;
  if (!isEditable(grid, row, column)) return;
  const int index = cellIndex(grid, row, column);
  // The old block goes first, so a touch replaces it instead of adding a second one to the cell.
  // If the selected id is not a block, nothing is placed and the cell is stored as kEmptyCell,
  // which makes that choice an eraser.
  blocks_.removeAt(index);
  const int selected = state_.selectedBlockId;
  if (isBlockId(selected)) blocks_.place(row, column, selected);
  state_.blockLayout.setBlockAtIndex(index, isBlockId(selected) ? selected : kEmptyCell);

  // The scene's commit may do anything; the editor goes on only while it still stands.
  const Watch<BlockEditor> alive(this);
  // A copy, because the commit may destroy the editor and hooks_ with it while the function is
  // still running.
  const auto commit = hooks_.onLayoutChanged;
  commit(state_.blockLayout);
  if (!alive) return;
  if (const auto after = hooks_.afterGridTouch) after();
}

void BlockEditor::onCloseButtonReleased() {
  // With nothing to play against, the editor stays open, without a click.
  if (!isOpen() || state_.blocksPlaced == 0) return;
  engine_.audio().play(click_);
  // Closed before the hook runs, so onClosed finds isOpen false. The hook is copied and comes
  // last, as nothing of the editor is used after it.
  close();
  if (const auto closed = hooks_.onClosed) closed();
}

// Stops touches without hiding or removing anything. open does not bring the listeners back, so
// this is for an editor whose use is over.
void BlockEditor::disableInput() {
  if (ImageButton* close = closeButton_.get()) close->setEnabled(false);
  for (const auto& picture : palette_)
    if (picture) picture->setTouchListener({});
  for (const auto& square : squares_)
    if (square) square->setTouchListener({});
}

PalettePicture* BlockEditor::palettePicture(int paletteId) const {
  // Ids start at 1 and the list at 0, so id 1 is entry 0. The result is also null when the picture
  // itself has been removed.
  if (paletteId < 1 || paletteId > static_cast<int>(palette_.size())) return nullptr;
  return palette_[static_cast<std::size_t>(paletteId - 1)].get();
}

GridSquare* BlockEditor::gridSquare(int row, int column) const {
  // Searched by row and column because skipped cells leave no entry, so a position in the list is
  // not a cell index.
  for (const auto& watched : squares_) {
    GridSquare* square = watched.get();
    if (square && square->row() == row && square->column() == column) return square;
  }
  return nullptr;
}

}  // namespace tiltwick::table
