/*
 * Puts a real table into play and drives it frame by frame under a repeatable load. The
 * constructor writes the layout file that enterTable() later loads; startPlay() and the per-frame
 * methods need the table to be the current scene, so they come after it. The caller's seed is
 * passed by reference and advanced by each random choice, so equal starting seeds begin the same
 * sequence.
 */
#include "bench/table_bench_setup.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "level-slots/level_slots.h"
#include "table/block_layout.h"
#include "table/placed_blocks.h"

namespace tiltwick::bench {
namespace {

// Below the block grid's last row (its cells end at 783) by more than the ball's radius.
constexpr float ballLowest = 815;

// The first `blocks` editable cells, row by row, with the palette's blocks in turn.
std::string layoutText(int blocks) {
  const table::BlockGrid& grid = table::mainBlockGrid();
  table::BlockLayout layout(grid);
  // Counts blocks set, not cells visited; asking for more than the editable cells fills them all,
  // and 0 leaves the layout empty.
  int placed = 0;
  for (int r = 1; r <= grid.rows && placed < blocks; ++r)
    for (int c = 1; c <= grid.columns && placed < blocks; ++c)
      if (table::isEditable(grid, r, c)) {
        // The 26 ids repeat: the block placed when `placed` is 26 gets kFirstBlockId again.
        layout.setBlock(r, c, table::kFirstBlockId + placed % 26);
        ++placed;
      }
  return table::formatLayout(layout);
}

}  // namespace

engine::EngineConfig quietConfig(const engine::TempFolder& documents, bool headless) {
  engine::EngineConfig config;
  config.headless = headless;
  config.assetDir = TILTWICK_ASSET_DIR;
  config.documentsDir = documents.path();
  config.log = [](const std::string&) {};
  return config;
}

TableInPlay::TableInPlay(int blocks, bool windowed, engine::RendererChoice renderer) {
  engine::EngineConfig config = quietConfig(documents_, !windowed);
  config.renderer = renderer;
  engine_ = std::make_unique<engine::Engine>(config);
  level_slots::registerLevelSlots(*engine_, shared_);
  if (!engine_->documents().replace("level1blocks.txt", layoutText(blocks)))
    throw std::runtime_error("cannot write the layout");
}

// Throws std::bad_cast when the current scene is not a table.
table::TableScene& TableInPlay::scene() {
  return dynamic_cast<table::TableScene&>(*engine_->scenes().current());
}

void TableInPlay::enterTable() {
  engine_->scenes().gotoScene("level1", engine::Effect::none);
  engine_->runFrame();
}

void TableInPlay::startPlay() {
  scene().editGridGroup().setVisible(false);
  scene().paletteGroup().setVisible(false);
  scene().laneGate().open();
  auto& ball = *engine_->physics().bodyOf(*scene().bodies().ball);
  // y grows downwards, so a negative speed sends the ball up.
  ball.setLinearVelocity(0, -600);
}

void TableInPlay::startEveryEffect() {
  table::TableEffects& effects = scene().effects();
  for (std::size_t slot = 0; slot < table::TableEffects::kEmitterCount; ++slot) {
    engine::EmitterHandle& emitter = effects.emitter(slot);
    // Running emitters are left alone, so this can be called before every frame.
    if (!emitter.isActive()) emitter.start();
  }
}

void TableInPlay::keepBallInFlight(unsigned& seed) {
  engine::Image& ballObject = *scene().bodies().ball;
  auto* ball = engine_->physics().bodyOf(ballObject);
  if (!ball) return;
  const engine::Point v = ball->linearVelocity();
  // Two frames ahead, so that no bounce can carry it up into a block before the next look.
  const float soon = ballObject.y() + v.y * 2 / 30;
  // The ball is left alone only if it is fast, stays below the blocks and has not drained. At y
  // 850 rising at 600, `soon` is 850 - 40 = 810, not beyond 815, so it is put back.
  if (std::hypot(v.x, v.y) > 300 && soon > ballLowest && ballObject.y() < 900) return;
  // Unsigned arithmetic wraps, so the sequence is well defined on overflow.
  seed = seed * 1664525u + 1013904223u;
  const float x = 150 + static_cast<float>(seed % 300);
  ballObject.setPosition(x, 880);
  // x lands in 150 to 449 and the sideways speed in -300 to 299, both drawn from the same seed.
  ball->setLinearVelocity(static_cast<float>(seed % 600) - 300.0f, -600);
}

void TableInPlay::burstAtABlock(unsigned& seed) {
  const std::vector<table::PlacedBlock*> blocks = scene().placedBlocks().blocks();
  // Also guards the remainder below against division by zero; the seed is then left as it was.
  if (blocks.empty()) return;
  seed = seed * 1664525u + 1013904223u;
  const table::PlacedBlock& block = *blocks[seed % blocks.size()];
  scene().effects().burstAt(block.x(), block.y(),
                            {static_cast<std::uint8_t>(block.r), static_cast<std::uint8_t>(block.g),
                             static_cast<std::uint8_t>(block.b), 255});
}

void TableInPlay::playFrame(unsigned& seed, Effects effects) {
  if (effects == Effects::all) startEveryEffect();
  else if (++framesPlayed_ % framesPerHit == 0) burstAtABlock(seed);
  // Corrected before the frame runs, so the look ahead covers the coming step.
  keepBallInFlight(seed);
  engine_->runFrame();
}

void TableInPlay::warmUp(unsigned& seed, int frames, Effects effects) {
  enterTable();
  startPlay();
  for (int i = 0; i < frames; ++i) {
    playFrame(seed, effects);
    engine_->draw();
  }
}

}  // namespace tiltwick::bench
