#pragma once
// A window benchmark's label: the video driver it ran on and what drew its frames.
#include <string>

#include "engine/render/window_target.h"

namespace tiltwick::bench {

// "x11, our compositor", or "x11, SDL's opengl renderer: llvmpipe (…)" with the OpenGL renderer
// string it reports.
std::string windowLabel(engine::WindowTarget& window);

}  // namespace tiltwick::bench
