#pragma once
// The pinball table: one scene for every level and for the large-block table, told apart by its
// TableVariant. Its constructor runs the entry steps in their order; removeObjects2 is the one
// way out. The rules of a game are the GameFlow's.
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "libs/shared_state.h"
#include "table/block_editor.h"
#include "table/flippers.h"
#include "table/game_flow.h"
#include "table/lane_gate.h"
#include "table/menu_overlay.h"
#include "table/placed_blocks.h"
#include "table/plunger.h"
#include "table/shapedefs.h"
#include "table/table_bodies.h"
#include "table/table_effects.h"
#include "table/table_files.h"
#include "table/table_hud.h"
#include "table/table_sounds.h"
#include "table/table_state.h"
#include "table/table_variant.h"

namespace tiltwick::table {

class TableScene : public engine::Scene {
 public:
  TableScene(engine::Engine& engine, libs::SharedState& shared, TableVariant variant);

  void clean() override;
  // Leaves for sceneName: stops the table, covers it and asks for the scene with a crossfade.
  // Runs once per visit; from its first step on the table ignores every touch on its buttons,
  // the plunger, the palette and the grid.
  void removeObjects2(const std::string& sceneName);
  void mainLoop(const engine::FrameEvent& event);
  void onBallCollision(const engine::physics::Contact& contact);
  bool gameInProgress() const { return game_->gameInProgress(); }
  // An integer from low to high, the ends half as likely as each value between.
  int randomBetween(int low, int high);

  // The scene's parts, read by tests.
  const TableVariant& variant() const { return variant_; }
  const TableState& state() const { return state_; }
  TableState& state() { return state_; }
  GameFlow& game() { return *game_; }
  const TableFiles& files() const { return files_; }
  const TableBodies& bodies() const { return bodies_; }
  engine::Group& levelGroup() { return view(); }
  engine::Group& hudGroup() { return *hudGroup_; }
  engine::Group& starGroup() { return *starGroup_; }
  engine::Group& editGridGroup() { return *editGridGroup_; }
  engine::Group& paletteGroup() { return *paletteGroup_; }
  engine::Group& menuOverlay() { return *menuOverlay_; }
  Flipper& leftFlipper() { return *leftFlipper_; }
  Flipper& rightFlipper() { return *rightFlipper_; }
  Plunger& plunger() { return *plunger_; }
  engine::Rect& leftStopSensor() { return *leftStopSensor_; }
  engine::Rect& rightStopSensor() { return *rightStopSensor_; }
  LaneGate& laneGate() { return *laneGate_; }
  engine::ImageButton& paddleLeftButton() { return *paddleLeftButton_; }
  engine::ImageButton& paddleRightButton() { return *paddleRightButton_; }
  bool isLeaving() const { return leaving_; }
  bool isEditorOpen() const { return editGridGroup_->isVisible(); }
  TableHud& hud() { return *hud_; }
  StarRow& stars() { return *stars_; }
  MenuOverlay& overlay() { return *overlay_; }
  TableEffects& effects() { return *effects_; }
  PlacedBlocks& placedBlocks() { return *placedBlocks_; }
  BlockEditor& editor() { return *editor_; }
  long collectionsRun() const { return collections_; }

 private:
  // Entry steps, in the order they run.
  void createGroups();
  void startCollectionTimer();
  void startPhysics();
  // A fresh state of this table's level and grid.
  TableState freshState() const;
  void loadSounds();
  void seedRandom();
  void buildHud();
  void createEmitters();
  // The backdrop, the plunger, the flippers with their stop sensors and the lane gate.
  void buildPlayfield();
  void buildStars();
  void buildEditor();
  void buildOverlay();
  void buildFlipperButtons();
  void installHandlers();
  void setFinalStacking();
  void buildGameFlow();
  // The layout: the editor opens, with the gate closed, when it holds no block.
  void loadLayout();

  // Events.
  void onFlipperButton(Flipper& flipper, const engine::ButtonEvent& event);
  void onFlipperStopSensor(const engine::physics::Contact& contact);
  void onPullTouched();
  void onLayoutChanged(const BlockLayout& layout);
  float ballSpeed() const;

  // Leave steps, in the order they run after the physics stops.
  // From the leave on, no touch on a button, the palette or the grid does anything.
  void disableInput();
  // Both flippers stop where a return has carried them.
  void cancelFlipperReturns();
  void removeContactHandlers();
  void removeContactHandler(engine::DisplayObject* object);
  void coverTable();
  void removeTableArt();
  void releaseEffects();

  engine::Engine& engine_;
  libs::SharedState& shared_;
  TableVariant variant_;
  LevelSlot slot_;
  TableFiles files_;
  TableState state_;
  std::optional<shapedefs::ShapeTable> shapes_;
  TableSounds sounds_;
  std::mt19937 random_;

  engine::Group* hudGroup_ = nullptr;
  engine::Group* starGroup_ = nullptr;
  engine::Group* editGridGroup_ = nullptr;
  engine::Group* paletteGroup_ = nullptr;
  engine::Group* menuOverlay_ = nullptr;
  engine::DisplayObject* menuButton_ = nullptr;
  TableBodies bodies_;
  std::unique_ptr<Plunger> plunger_;
  std::unique_ptr<Flipper> leftFlipper_;
  std::unique_ptr<Flipper> rightFlipper_;
  engine::Rect* leftStopSensor_ = nullptr;
  engine::Rect* rightStopSensor_ = nullptr;
  std::unique_ptr<LaneGate> laneGate_;
  engine::ImageButton* paddleLeftButton_ = nullptr;
  engine::ImageButton* paddleRightButton_ = nullptr;
  std::unique_ptr<TableHud> hud_;
  std::unique_ptr<TableEffects> effects_;
  std::unique_ptr<StarRow> stars_;
  std::unique_ptr<PlacedBlocks> placedBlocks_;
  std::unique_ptr<BlockEditor> editor_;
  std::unique_ptr<MenuOverlay> overlay_;
  std::unique_ptr<GameFlow> game_;

  long collections_ = 0;
  bool leaving_ = false;
};

}  // namespace tiltwick::table
