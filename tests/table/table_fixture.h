#pragma once
// A headless engine with the level slots registered, and short ways to reach the table's parts.
#include <cmath>

#include "engine/core/engine.h"
#include "level-slots/level_slots.h"
#include "libs/shared_state.h"
#include "table/table_scene.h"
#include "tests/support/harness.h"

namespace tiltwick::table::test {

// Right of the lane wall and below the gate's bar (x + y = 883 on its centre line).
inline bool inShooterLane(engine::Point p) { return p.x > 536 && p.x + p.y > 883; }

class TableFixture {
 public:
  // `seed` is the run's seed, as --seed gives it: every random draw of the run comes from it.
  explicit TableFixture(std::uint32_t seed = engine::EngineConfig::defaultSeed)
      : h([this](engine::Engine& e) { level_slots::registerLevelSlots(e, shared); },
          [seed](engine::EngineConfig& config) { config.seed = seed; }) {}

  TableScene& scene() { return dynamic_cast<TableScene&>(*h.engine().scenes().current()); }
  engine::Engine& engine() { return h.engine(); }
  // The run's generator, which the table's own draws also come from.
  engine::RandomSource& random() { return h.engine().random(); }
  engine::physics::Body& ballBody() { return *engine().physics().bodyOf(*scene().bodies().ball); }
  engine::Point ball() { return {scene().bodies().ball->x(), scene().bodies().ball->y()}; }
  float ballSpeed() {
    const engine::Point v = ballBody().linearVelocity();
    return std::hypot(v.x, v.y);
  }

  // Enters the level and lets the ball settle on the plunger.
  void enter(const std::string& scene = "level1", int settleFrames = 30) {
    h.enter(scene);
    h.step(settleFrames);
  }
  // As after the editor's close button with the gate opened, as a new ball finds it.
  void readyForPlay() {
    scene().editGridGroup().setVisible(false);
    scene().paletteGroup().setVisible(false);
    scene().laneGate().open();
  }

  // A tap on the plunger at rest, or a drag down by `pull` points and a release.
  void launch(float pull) {
    h.down(7, 561, 770);
    h.step();
    if (pull > 0) {
      h.move(7, 561, 770 + pull);
      h.step(3);
    }
    h.up(7, 561, 770 + pull);
  }

  libs::SharedState shared;
  testing::Harness h;
};

}  // namespace tiltwick::table::test
