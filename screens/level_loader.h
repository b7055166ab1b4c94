#pragma once
// A level loader, "load-level-<N>": a black scene between a level button (or a table's REPLAY)
// and the table of level N, which decides by the run's ad counter whether an interstitial is
// asked for first. A plain turn waits 15 frames; an ad turn asks for the ad on frame 30 and goes
// on at the first once-a-second check that finds the ad closed, or on frame 255 at the latest.
// While it shows, the engine decodes the pictures of the table it leads to.
//
// The loader cancels only the timers it scheduled itself, so the table it leads to keeps its own
// whether the manager cleans the loader before or after building the table. Its loading text
// stands on the stage above the screen caps, where the crossfade does not reach it; it goes
// before the change is asked for, and clean takes it away if it is still there.
#include <string>

#include "engine/core/engine.h"
#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_label.h"
#include "level-slots/level_table.h"
#include "libs/shared_state.h"
#include "screens/ad_pacing.h"

namespace tiltwick::screens {

class LevelLoader : public engine::Scene {
 public:
  static constexpr double kPlainWaitSeconds = 0.5;
  static constexpr double kAdFallbackSeconds = 8.5;
  static constexpr double kAdRequestSeconds = 1;
  static constexpr double kAdPollSeconds = 1;

  LevelLoader(engine::Engine& engine, libs::SharedState& shared, const level_slots::Level& level);
  void clean() override;

  // Read by tests.
  LoaderTurn turn() const { return turn_; }
  const std::string& targetScene() const { return targetScene_; }
  engine::TextLabel* loadingText() const { return loadingText_.get(); }
  engine::Rect* blackRect() const { return blackRect_.get(); }

 private:
  void createBlackRect();
  void runPlainTurn();
  void runAdTurn();
  void showLoadingText(const char* text, float size);
  void removeLoadingText();
  void pollAdClosed();
  void proceedToLevel();

  engine::Engine& engine_;
  libs::SharedState& shared_;
  std::string targetScene_;
  LoaderTurn turn_ = LoaderTurn::plain;
  engine::Watch<engine::Rect> blackRect_;
  engine::Watch<engine::TextLabel> loadingText_;
  bool proceeded_ = false;
};

// Registers "load-level-<N>" for every level of kLevels. `shared` must outlive the scenes.
void registerLevelLoaders(engine::Engine& engine, libs::SharedState& shared);

}  // namespace tiltwick::screens
