#pragma once
// The table's heads-up display: the BALLS title, the ball counter and the level label along the
// top, and the four stars that show the level's best result.
#include <array>
#include <functional>
#include <string>

#include "engine/display/shapes.h"
#include "engine/display/watch.h"
#include "engine/ui/text_label.h"
#include "table/level_slot.h"

namespace tiltwick::table {

inline constexpr float kStarLitAlpha = 1.0f;
inline constexpr float kStarDimAlpha = 0.25f;

// "<displayedBall> of <ballsPerGame>", as the ball counter reads.
std::string ballCountText(int displayedBall, int ballsPerGame);

// `ballsTitleLabel`, `ballCountLabel` and `levelLabel`, made in that order into hudGroup.
class TableHud {
 public:
  TableHud(engine::Group& hudGroup, const LevelSlot& slot, int displayedBall, int ballsPerGame);

  // Replaces the counter's text; the label re-aligns it in its box.
  void setBallCount(int displayedBall, int ballsPerGame);

  // nullptr once the labels are gone with their group.
  engine::TextLabel* ballsTitleLabel() const { return ballsTitle_.get(); }
  engine::TextLabel* ballCountLabel() const { return ballCount_.get(); }
  engine::TextLabel* levelLabel() const { return level_.get(); }

 private:
  engine::Watch<engine::TextLabel> ballsTitle_;
  engine::Watch<engine::TextLabel> ballCount_;
  engine::Watch<engine::TextLabel> level_;
};

// The four stars "star-1.png", left to right, all dim when made. Made after the fairy-dust
// emitters went into starGroup, so the stars draw above them.
class StarRow {
 public:
  struct Hooks {
    // Given the game's result: start the dust on the stars that result lights.
    std::function<void(int gameResult)> startStarDust;
  };

  static constexpr int kStarCount = 4;

  StarRow(engine::Group& starGroup, Hooks hooks);

  // Stars lit for a result of 1 to 5: the first 5 − result, the rest dim. Any other result leaves
  // every star as it was. Then the dust starts when gameResult beats loadedHighScore — tested on
  // the game's result, not on `result`, so the entry's showing of the stored best starts none.
  void showStars(int result, int gameResult, int loadedHighScore);
  // Every star dim, as after an edit of the layout.
  void dimAll();
  // Stars 1 to 4 to the front of starGroup in turn, over the emitters' particles.
  void raiseToFront();

  // Star k, 1 to 4, the object that fairy-dust emitter k follows; nullptr for another k or once
  // the star is gone.
  engine::Image* star(int k) const;

 private:
  Hooks hooks_;
  std::array<engine::Watch<engine::Image>, kStarCount> stars_;
};

}  // namespace tiltwick::table
