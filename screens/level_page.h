#pragma once
// A level-select page, "levels", "levels2" or "levels3": the menu frame with the levels heading,
// the home button in the row, Back and Next, and 25 level buttons, each leading to its level's
// loader. The three pages are one screen told apart by a row of kPages. Moving between pages
// always passes an interlude; a greyed Back or Next swallows its touches and does nothing.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "level-slots/level_table.h"
#include "screens/menu_frame.h"
#include "table/scene_catalogue.h"

namespace tiltwick::screens {

// The page a button leads to, as an index into kPages, always through that page's interlude;
// none greys the button out (or, for LEVELS, makes it click and stay).
using PageRoute = std::optional<std::size_t>;

struct LevelPageRow {
  const level_slots::LevelPage* page;
  table::SceneId interlude;  // the one way onto this page
  PageRoute levels;
  PageRoute back;
  PageRoute next;
};

inline constexpr LevelPageRow kPages[] = {
    {&level_slots::kLevelPages[0], table::SceneId::pageInterlude1, {}, {}, 1},
    {&level_slots::kLevelPages[1], table::SceneId::pageInterlude2, 0, 0, 2},
    {&level_slots::kLevelPages[2], table::SceneId::pageInterlude3, 0, 1, {}},
};

// The scene a route asks for: the interlude of its page; "" for none.
std::string_view routeTarget(PageRoute route);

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
                                        PageRoute route);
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
