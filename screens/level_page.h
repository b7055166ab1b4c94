#pragma once
// A level-select page, "levels", "levels2" or "levels3": the menu frame with the levels heading,
// the home button in the row, Back and Next, and 25 level buttons, each leading to its level's
// loader. The three pages are one screen told apart by a row of kPages. Moving between pages
// always passes an interlude; a greyed Back or Next swallows its touches and does nothing.
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "level-slots/level_table.h"
#include "screens/menu_frame.h"

namespace tiltwick::screens {

// Where a page button leads; an empty target greys the button out (or, for LEVELS, makes it
// click and stay).
struct LevelPageRow {
  const level_slots::LevelPage* page;
  std::string_view levelsTarget;
  std::string_view backTarget;
  std::string_view nextTarget;
};

inline constexpr LevelPageRow kPages[] = {
    {&level_slots::kLevelPages[0], "", "", "load-levels2"},
    {&level_slots::kLevelPages[1], "load-levels", "load-levels", "load-levels3"},
    {&level_slots::kLevelPages[2], "load-levels", "load-levels2", ""},
};

class LevelPageScreen : public engine::Scene {
 public:
  static constexpr float kGreyedAlpha = 0.5f;

  LevelPageScreen(engine::Engine& engine, const LevelPageRow& row);
  void clean() override;

  // Read by tests.
  MenuFrame& frame() { return frame_; }
  engine::Group& levelGrid() const { return *levelGrid_; }
  engine::ImageButton& backButton() const { return *back_; }
  engine::ImageButton& nextButton() const { return *next_; }

 private:
  void createHeading();
  engine::ImageButton* createPageButton(std::string_view id, std::string_view text, engine::Point centre,
                                        std::string_view target);
  void createLevelButtons();

  const LevelPageRow& row_;
  MenuFrame frame_;
  engine::Group* levelGrid_ = nullptr;
  engine::ImageButton* back_ = nullptr;
  engine::ImageButton* next_ = nullptr;
};

// Registers the three pages under their scene names.
void registerLevelPages(engine::Engine& engine);

}  // namespace tiltwick::screens
