#pragma once
// Who draws a window's frames: the software compositor (composed in memory, handed to the window
// once a frame), SDL's accelerated renderer on a graphics card, or whichever suits the machine:
// the compositor where the only renderer there is would rasterise on the processor anyway.
#include <optional>
#include <string_view>

namespace tiltwick::engine {

enum class RendererChoice { automatic, software, gpu };

// "auto", "software" or "gpu"; none for anything else.
std::optional<RendererChoice> parseRendererChoice(std::string_view name);

}  // namespace tiltwick::engine
