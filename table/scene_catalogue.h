#pragma once
// Every scene of the game by one typed id, with the one name the scene manager registers it
// under and the trace and scripts use. The levels' tables and loaders are families named after
// the level's number ("level<N>", "load-level-<N>"): LevelSlot forms those.
#include <array>
#include <cstddef>

namespace tiltwick::table {

enum class SceneId {
  title,
  earlierTitle,  // nothing leads to it; --scene enters it
  help,
  moreGames,
  levelPage1,
  levelPage2,
  levelPage3,
  pageInterlude1,  // leads to levelPage1
  pageInterlude2,
  pageInterlude3,
  largeBlockTable,  // level 1 played with the large blocks; nothing leads to it
};

struct SceneEntry {
  SceneId id;
  const char* name;
};

// In SceneId order, so an id indexes it.
inline constexpr std::array kSceneCatalogue{
    SceneEntry{SceneId::title, "main-screen"},
    SceneEntry{SceneId::earlierTitle, "main-screen-old1"},
    SceneEntry{SceneId::help, "help"},
    SceneEntry{SceneId::moreGames, "apps-screen"},
    SceneEntry{SceneId::levelPage1, "levels"},
    SceneEntry{SceneId::levelPage2, "levels2"},
    SceneEntry{SceneId::levelPage3, "levels3"},
    SceneEntry{SceneId::pageInterlude1, "load-levels"},
    SceneEntry{SceneId::pageInterlude2, "load-levels2"},
    SceneEntry{SceneId::pageInterlude3, "load-levels3"},
    SceneEntry{SceneId::largeBlockTable, "level1-big-blocks"},
};

constexpr bool catalogueInIdOrder() {
  for (std::size_t i = 0; i < kSceneCatalogue.size(); ++i)
    if (static_cast<std::size_t>(kSceneCatalogue[i].id) != i) return false;
  return true;
}
static_assert(catalogueInIdOrder());

constexpr const char* sceneName(SceneId id) { return kSceneCatalogue[static_cast<std::size_t>(id)].name; }

}  // namespace tiltwick::table
