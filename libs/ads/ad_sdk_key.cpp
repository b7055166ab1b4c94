/*
 * Returns the key the build supplies; compiling stops when none is defined.
 */
#include "libs/ads/ad_sdk_key.h"

#ifndef TILTWICK_AD_SDK_KEY
#error "TILTWICK_AD_SDK_KEY is set by the build"
#endif

namespace tiltwick::libs {

std::string_view adNetworkSdkKey() { return TILTWICK_AD_SDK_KEY; }

}  // namespace tiltwick::libs
