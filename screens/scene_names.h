#pragma once
// The names the menu screens are registered under and lead to.

namespace tiltwick::screens {

inline constexpr const char* kTitleScene = "main-screen";
inline constexpr const char* kHelpScene = "help";
inline constexpr const char* kMoreGamesScene = "apps-screen";
inline constexpr const char* kFirstLevelPage = "levels";

}  // namespace tiltwick::screens
