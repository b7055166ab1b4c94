#pragma once
// The 75 levels, one row each: the slot of the one table that level N plays on, the one thing a
// level may do that the others do not, and where its button stands on the level-select pages.
// Every name a level goes by (scene, loader, files, marker, HUD text) is formed from its row's
// slot; nothing else in the game writes "level" and a number together.
#include "engine/display/geometry.h"
#include "table/level_slot.h"
#include "table/scene_catalogue.h"

namespace tiltwick::level_slots {

struct Level {
  table::LevelSlot slot;
  // After a new best the table asks the rating service to offer its prompt.
  bool offersRating = false;
};

inline constexpr int kLevelCount = 75;

// Five to a line, as the pages show them.
inline constexpr Level kLevels[kLevelCount] = {
    {{1}, true}, {{2}},  {{3}},  {{4}},  {{5}},  {{6}},  {{7}},  {{8}},  {{9}},  {{10}},
    {{11}},      {{12}}, {{13}}, {{14}}, {{15}}, {{16}}, {{17}}, {{18}}, {{19}}, {{20}},
    {{21}},      {{22}}, {{23}}, {{24}}, {{25}}, {{26}}, {{27}}, {{28}}, {{29}}, {{30}},
    {{31}},      {{32}}, {{33}}, {{34}}, {{35}}, {{36}}, {{37}}, {{38}}, {{39}}, {{40}},
    {{41}},      {{42}}, {{43}}, {{44}}, {{45}}, {{46}}, {{47}}, {{48}}, {{49}}, {{50}},
    {{51}},      {{52}}, {{53}}, {{54}}, {{55}}, {{56}}, {{57}}, {{58}}, {{59}}, {{60}},
    {{61}},      {{62}}, {{63}}, {{64}}, {{65}}, {{66}}, {{67}}, {{68}}, {{69}}, {{70}},
    {{71}},      {{72}}, {{73}}, {{74}}, {{75}},
};

// Row i is level i + 1, so a number indexes the table directly.
constexpr bool levelsInOrder() {
  for (int i = 0; i < kLevelCount; ++i) {
    if (kLevels[i].slot.levelNumber != i + 1) return false;
  }
  return true;
}
static_assert(levelsInOrder());

// Level n, for n from 1 to 75; nullptr for any other n.
const Level* levelNumbered(int n);

// A level-select page: 5 × 5 buttons numbered across, then down, from firstLevel.
struct LevelPage {
  table::SceneId scene;
  int firstLevel;
};
inline constexpr int kPageRows = 5;
inline constexpr int kPageColumns = 5;
// The centre of every page's first button; its neighbours stand kButtonSpacing apart.
inline constexpr engine::Point kFirstButtonCentre{102, 260};
inline constexpr float kButtonSpacing = 100;
inline constexpr LevelPage kLevelPages[] = {
    {table::SceneId::levelPage1, 1}, {table::SceneId::levelPage2, 26}, {table::SceneId::levelPage3, 51}};

// Where a level's button stands: its page, its row and column (1 to 5) and its centre on screen.
struct LevelButtonPlace {
  const LevelPage* page;
  int row;
  int column;
  engine::Point centre;
};

// The place of a level's button; `level` is a row of kLevels.
LevelButtonPlace buttonPlaceOf(const Level& level);

// The level whose button is at row and column of the page; nullptr unless both are 1 to 5.
const Level* levelAt(const LevelPage& page, int row, int column);

}  // namespace tiltwick::level_slots
