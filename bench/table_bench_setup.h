#pragma once
// A headless engine holding a table in play, for the benchmarks: a layout of a given number of
// blocks, the editor closed, the ball kept in flight and every effect running.
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/storage/temp_folder.h"
#include "libs/shared_state.h"
#include "table/table_scene.h"

namespace tiltwick::bench {

// The game's assets, documents in `documents`, and no log lines to slow what is measured.
engine::EngineConfig quietConfig(const engine::TempFolder& documents, bool headless = true);

// Which emitters run: every one at once (the busiest frame there is), or those the game itself
// starts in ordinary play, with a block hit now and then.
enum class Effects { all, asPlayed };

class TableInPlay {
 public:
  // Headless unless `windowed`; a window draws with `renderer`.
  explicit TableInPlay(int blocks, bool windowed = false,
                       engine::RendererChoice renderer = engine::RendererChoice::automatic);

  engine::Engine& engine() { return *engine_; }
  table::TableScene& scene();
  // Enters "level1" from its files (the layout written at construction).
  void enterTable();
  // Closes the editor, opens the gate and fires the ball up the table.
  void startPlay();
  // Every spark emitter, the trail and the four dust emitters at once.
  void startEveryEffect();
  // Keeps the ball in flight below the blocks, so every block stays for as long as it runs: put
  // back when it has slowed, drained, come to rest or risen towards them.
  void keepBallInFlight(unsigned& seed);
  // As a hit bursts them: the next spark emitter at a block picked by `seed`, in its colour. The
  // block stays, so every frame has as many.
  void burstAtABlock(unsigned& seed);
  // One frame of play with `effects` (a hit every `framesPerHit` frames as played), the ball
  // kept in flight; not drawn.
  void playFrame(unsigned& seed, Effects effects);
  // The table in play for `frames` frames with `effects`, every one drawn: pictures decoded and
  // shrunk copies made, as every later frame finds them.
  void warmUp(unsigned& seed, int frames, Effects effects = Effects::all);

  // In ordinary play a block is hit about twice a second.
  static constexpr int framesPerHit = 15;

 private:
  engine::TempFolder documents_;  // outlives the engine
  libs::SharedState shared_;
  std::unique_ptr<engine::Engine> engine_;
  int framesPlayed_ = 0;
};

}  // namespace tiltwick::bench
