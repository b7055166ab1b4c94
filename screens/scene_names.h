#pragma once
// The names the menu screens are registered under and lead to.

namespace tiltwick::screens {

inline constexpr const char* kTitleScene = "main-screen";
// The earlier title screen: nothing leads to it; --scene enters it.
inline constexpr const char* kEarlierTitleScene = "main-screen-old1";
inline constexpr const char* kHelpScene = "help";
inline constexpr const char* kMoreGamesScene = "apps-screen";
inline constexpr const char* kFirstLevelPage = "levels";

}  // namespace tiltwick::screens
