/*
 * Hands on the two build settings as one pair, and stops the compile if either of them is
 * undefined.
 */
#include "screens/second_network/second_ad_network_settings.h"

#if !defined(TILTWICK_SECOND_AD_NETWORK) || !defined(TILTWICK_SECOND_AD_APP_ID)
#error "TILTWICK_SECOND_AD_NETWORK and TILTWICK_SECOND_AD_APP_ID are set by the build"
#endif

namespace tiltwick::screens {

SecondAdNetwork secondAdNetwork() { return {TILTWICK_SECOND_AD_NETWORK, TILTWICK_SECOND_AD_APP_ID}; }

}  // namespace tiltwick::screens
