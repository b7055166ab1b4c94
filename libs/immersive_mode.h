#pragma once
// Puts an Android phone's system UI back into the mode the game plays in; elsewhere it does
// nothing.
namespace tiltwick::engine {
class Device;
}

namespace tiltwick::libs {

// "lowProfile" below Android API level 19, "immersiveSticky" from 19 on or when the device
// reports no level.
void applyImmersiveMode(engine::Device& device);

}  // namespace tiltwick::libs
