#pragma once
// Scenes that show the popups and the parental gate over a menu backdrop, for screenshots:
// "popup-toast", "popup-image-toast", "popup-exit-portal" and "parental-gate". Each makes its
// popup (or opens the gate) on entry; a toast is fully shown from frame 30 to frame 75.
#include "engine/core/engine.h"

namespace tiltwick::demo {

void registerPopupDemos(engine::Engine& engine);

}  // namespace tiltwick::demo
