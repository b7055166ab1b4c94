#pragma once
// The calls a painter made into SDL's renderer, kept so that a benchmark can replay the very same
// drawing straight through SDL and measure what the painter adds on top.
#include <vector>

#include <SDL_render.h>

namespace tiltwick::engine {

enum class SdlDrawKind { copy, fillRect, geometry };

struct SdlDrawCall {
  SdlDrawKind kind = SdlDrawKind::geometry;
  SDL_Texture* texture = nullptr;     // none for fills and plain geometry
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color color{255, 255, 255, 255};  // copy: colour and alpha mod; fillRect: the draw colour
  SDL_Rect source{};                  // copy: the part of the texture
  SDL_FRect destination{};            // copy and fillRect
  std::vector<SDL_Vertex> vertices{};  // geometry
  std::vector<int> indices{};
};

using SdlDrawLog = std::vector<SdlDrawCall>;

}  // namespace tiltwick::engine
