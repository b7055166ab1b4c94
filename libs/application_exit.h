#pragma once
// What every scene that listens for system events does with "applicationExit": end the
// application at once while the game runs on a device, never on a simulator.
#include "engine/device/device.h"
#include "engine/timing/scope.h"

namespace tiltwick::libs {

// The listener, scheduled through `scope`; `device` must outlive it.
engine::TaskRef quitOnApplicationExit(engine::Scope& scope, engine::Device& device);

}  // namespace tiltwick::libs
