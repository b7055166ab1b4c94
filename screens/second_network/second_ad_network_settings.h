#pragma once
// The second ad network's name and this app's id there (24 lower-case hexadecimal digits),
// settings of the build (TILTWICK_SECOND_AD_NETWORK, TILTWICK_SECOND_AD_APP_ID). They go to the
// generic ads interface once and nowhere else: never into a log, a trace, a file or the screen.
#include <string_view>

namespace tiltwick::screens {

struct SecondAdNetwork {
  std::string_view name;
  std::string_view appId;
};

SecondAdNetwork secondAdNetwork();

}  // namespace tiltwick::screens
