/*
 * Builds a device for each platform name and API level, applies the mode and reads the device's
 * history. Android up to level 18 gets lowProfile, while 19 and above or an unknown level gets
 * immersiveSticky; other names, even "android", leave the history empty.
 */
#include "libs/immersive_mode.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"

namespace tiltwick::libs {
namespace {

TEST(ImmersiveMode, OnlyAndroidIsTouchedAndItsLevelChoosesTheMode) {
  struct Case {
    const char* platform;
    std::optional<int> apiLevel;
    std::vector<std::string> modes;
  };
  const Case cases[] = {
      {"Android", 18, {"lowProfile"}},        {"Android", 1, {"lowProfile"}},
      {"Android", 19, {"immersiveSticky"}},   {"Android", 34, {"immersiveSticky"}},
      {"Android", std::nullopt, {"immersiveSticky"}},
      {"iOS", std::nullopt, {}},              {"Linux", 18, {}},
      {"android", 18, {}},
  };
  for (const Case& c : cases) {
    engine::Device device({.platformName = c.platform, .androidApiLevel = c.apiLevel});
    applyImmersiveMode(device);
    EXPECT_EQ(device.systemUiModeHistory(), c.modes) << c.platform;
  }
}

}  // namespace
}  // namespace tiltwick::libs
