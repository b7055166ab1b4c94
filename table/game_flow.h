#pragma once
// The rules of a game on the table: four balls, the blocks the ball knocks out, the drain and the
// put-back of the ball, the best result with its file and stars, the banners that end a game,
// and EDIT LEVEL, which starts a game afresh.
#include <functional>

#include "engine/core/engine.h"
#include "engine/physics/contact_types.h"
#include "libs/shared_state.h"
#include "table/lane_gate.h"
#include "table/menu_overlay.h"
#include "table/placed_blocks.h"
#include "table/table_bodies.h"
#include "table/table_effects.h"
#include "table/table_files.h"
#include "table/table_hud.h"
#include "table/table_sounds.h"
#include "table/table_state.h"
#include "table/table_variant.h"

namespace tiltwick::table {

// The game's own state; a fresh value at every entry.
struct GameState {
  // 5 once the four balls are used up.
  int currentBall = 1;
  // The number the ball counter shows; moves with currentBall.
  int displayedBall = 1;
  int ballsPerGame = 4;
  // The ball on which the latest block fell; at a completion, the balls used.
  int gameResult = 0;
  // Set when the ball reaches the drain, cleared when it is back.
  bool ballLost = false;
  int blocksCleared = 0;
  // The best result as this visit knows it; 5 = none yet.
  int loadedHighScore = kNoBestResult;
};

class GameFlow {
 public:
  // What the game works on; all of it belongs to the scene and outlives the game.
  struct Parts {
    engine::Engine& engine;
    // The scene's scope: the put-back, the banners and the rating offer go with its leave.
    engine::Scope& scope;
    libs::SharedState& shared;
    const TableVariant& variant;
    const TableFiles& files;
    // blocksPlaced, counted by the layout.
    const TableState& table;
    const TableSounds& sounds;
    TableBodies& bodies;
    LaneGate& gate;
    TableHud& hud;
    StarRow& stars;
    MenuOverlay& overlay;
    TableEffects& effects;
    PlacedBlocks& blocks;
  };
  struct Hooks {
    std::function<void()> openEditor;
    // Rebuilds the placed blocks from the layout file and recounts blocksPlaced.
    std::function<void()> loadLayout;
  };

  GameFlow(Parts parts, Hooks hooks);
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  // Entry: the stored best becomes the best to beat and its stars light.
  void readBestResult();
  // A game can be played: balls are left and blocks stand.
  bool gameInProgress() const;

  // The ball's "began" contacts: the sound by its speed, then the block hit when it met one.
  void onBallBegan(const engine::physics::Contact& contact);
  void onDrainSensor(const engine::physics::Contact& contact);
  // The EDIT LEVEL button (the overlay has played the click).
  void editLevel();
  // The editor has changed the layout: its best goes, and a game starts afresh on it.
  void onLayoutChanged(const std::string& layoutText);
  // The editor has closed on a layout with blocks: a ball that drained while none stood, and that
  // no put-back is due to fetch, comes back onto the plunger.
  void onEditorClosed();

  const GameState& state() const { return state_; }
  GameState& state() { return state_; }

 private:
  void showStars(int result);
  void onBlockHit(const engine::physics::Contact& contact);
  void advanceBall();
  void respawnBall();
  void putBallOnPlunger();
  // Ball 1, no result, no block down.
  void restartCounters();
  void showNewBest();
  void showLevelComplete();
  void showLevelFailed();
  void offerRatingLater();

  Parts parts_;
  Hooks hooks_;
  GameState state_;
  // Due from onDrainSensor, and from the last block or the fourth ball.
  engine::TaskRef pendingPutBack_;
  engine::TaskRef pendingBanner_;
};

}  // namespace tiltwick::table
