#include "libs/immersive_mode.h"

#include "engine/device/device.h"

namespace tiltwick::libs {

namespace {
// The first Android release with the immersive modes.
constexpr int kImmersiveApiLevel = 19;
}  // namespace

void applyImmersiveMode(engine::Device& device) {
  if (device.platformName() != "Android") return;
  const auto level = device.androidApiLevel();
  device.setSystemUiMode(level && *level < kImmersiveApiLevel ? "lowProfile" : "immersiveSticky");
}

}  // namespace tiltwick::libs
