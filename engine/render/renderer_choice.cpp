/*
 * Matches the name exactly, case included, so "GPU" or an empty string gives no choice at all.
 */
#include "engine/render/renderer_choice.h"

namespace tiltwick::engine {

std::optional<RendererChoice> parseRendererChoice(std::string_view name) {
  if (name == "auto") return RendererChoice::automatic;
  if (name == "software") return RendererChoice::software;
  if (name == "gpu") return RendererChoice::gpu;
  return std::nullopt;
}

}  // namespace tiltwick::engine
