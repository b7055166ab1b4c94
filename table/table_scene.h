#pragma once
// The pinball table: one scene for every level, parameterised by the level number. Its
// constructor runs the entry steps in their order; removeObjects2 is the one way out.
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "libs/shared_state.h"
#include "table/flippers.h"
#include "table/lane_gate.h"
#include "table/plunger.h"
#include "table/shapedefs.h"
#include "table/table_bodies.h"
#include "table/table_files.h"
#include "table/table_sounds.h"
#include "table/table_state.h"

namespace tiltwick::table {

class TableScene : public engine::Scene {
 public:
  TableScene(engine::Engine& engine, libs::SharedState& shared, int levelNumber);
  ~TableScene() override;

  void clean() override;
  // Leaves for sceneName: stops the table, covers it and asks for the scene with a crossfade.
  // Runs once per visit; from its first step on the table ignores its buttons and the plunger.
  void removeObjects2(const std::string& sceneName);
  void mainLoop(const engine::FrameEvent& event);
  void onBallCollision(const engine::physics::Contact& contact);
  void onSystemEvent(const engine::SystemEvent& event);
  bool gameInProgress() const { return state_.gameInProgress(); }
  // An integer from low to high, the ends half as likely as each value between.
  int randomBetween(int low, int high);

  // Read by tests and by the parts of the scene built later.
  const TableState& state() const { return state_; }
  TableState& state() { return state_; }
  const TableFiles& files() const { return files_; }
  const TableBodies& bodies() const { return bodies_; }
  engine::Group& levelGroup() { return view(); }
  engine::Group& hudGroup() const { return *hudGroup_; }
  engine::Group& starGroup() const { return *starGroup_; }
  engine::Group& editGridGroup() const { return *editGridGroup_; }
  engine::Group& paletteGroup() const { return *paletteGroup_; }
  engine::Group& menuOverlay() const { return *menuOverlay_; }
  Flipper& leftFlipper() const { return *leftFlipper_; }
  Flipper& rightFlipper() const { return *rightFlipper_; }
  Plunger& plunger() const { return *plunger_; }
  engine::Rect& leftStopSensor() const { return *leftStopSensor_; }
  engine::Rect& rightStopSensor() const { return *rightStopSensor_; }
  LaneGate& laneGate() const { return *laneGate_; }
  engine::ImageButton& paddleLeftButton() const { return *paddleLeftButton_; }
  engine::ImageButton& paddleRightButton() const { return *paddleRightButton_; }
  bool isLeaving() const { return leaving_; }
  bool isEditorOpen() const { return editGridGroup_->isVisible(); }
  long collectionsRun() const { return collections_; }

 private:
  // Entry steps, in the order they run.
  void createGroups();
  void startCollectionTimer();
  void startPhysics();
  void loadSounds();
  void installHandlers();
  void setFinalStacking();
  void readBestResult();

  // Places the later parts of the table fill in: HUD, stars and menu overlay; block editor;
  // game flow; effects. Each is called at its place in the entry order or by its event.
  void buildHud() {}
  void createEmitters() {}
  void buildStars() {}
  void buildEditor() {}
  void followBallWithTrail() {}
  void buildOverlayPanel() {}
  void buildOverlayButtons() {}
  void buildMenuButton() {}
  void showStars(int bestResult) { (void)bestResult; }
  void hideOverlayBanners() {}
  void startBallTrailWhenFast() {}
  void raiseStarsOverNewBestBanner() {}
  void playContactSound(float ballSpeed) { (void)ballSpeed; }
  void onBlockHit(const engine::physics::Contact& contact) { (void)contact; }
  void onDrainSensor(const engine::physics::Contact& contact) { (void)contact; }
  void stopBallTrail(const engine::physics::Contact& contact) { (void)contact; }
  void stopEmitters() {}
  // The layout: the editor opens, with the gate closed, when it holds no block.
  void loadLayout();

  void openEditor();
  void closeEditor();
  void hideOverlay();
  void onFlipperButton(Flipper& flipper, const engine::ButtonEvent& event);
  void onFlipperStopSensor(const engine::physics::Contact& contact);
  void onPullTouched();
  void removeContactHandler(engine::DisplayObject* object);

  engine::Engine& engine_;
  libs::SharedState& shared_;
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

  engine::FrameTimerHandle collectionTimer_;
  long collections_ = 0;
  int mainLoopListener_ = 0;
  std::optional<engine::SystemEventListenerId> systemListener_;
  bool leaving_ = false;
};

}  // namespace tiltwick::table
