/*
 * Keeps the shell's scene names in one place, for code that passes them to `loadScene`.
 */
#pragma once

#include <string_view>

namespace pindlebox {

inline constexpr std::string_view kSplashScene = "TRB_Splash";
inline constexpr std::string_view kMainMenuScene = "TRB_MainMenu";
inline constexpr std::string_view kLevelSelectionScene = "TRB_Level_selection";
inline constexpr std::string_view kLoadingScene = "TRB_Loading";

}  // namespace pindlebox
