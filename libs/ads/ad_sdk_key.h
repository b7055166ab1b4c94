#pragma once
// The app's key for the ad network, a setting of the build (TILTWICK_AD_SDK_KEY). It goes to
// the ad plug-in once and nowhere else: never into a log, a trace, a file or the screen.
#include <string_view>

namespace tiltwick::libs {

std::string_view adNetworkSdkKey();

}  // namespace tiltwick::libs
