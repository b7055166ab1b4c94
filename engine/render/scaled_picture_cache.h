#pragma once
// Textures shrunk once to the pixel size they are drawn at, for SDL's software renderer, which
// then uses its fast blitters instead of filtering every pixel every frame.
#include <SDL_render.h>

#include "engine/render/shrunk_copy_cache.h"

namespace tiltwick::engine {

class ScaledPictureCache {
 public:
  using Limits = ShrunkCopyLimits;

  explicit ScaledPictureCache(SDL_Renderer* renderer, Limits limits = {});

  // The `source` part of `picture` shrunk to key.width × key.height with linear filtering; nullptr
  // when it is seen at this size for the first time, is too large to keep, or cannot be made.
  SDL_Texture* find(const ScaledPictureKey& key, SDL_Texture* picture);

  std::size_t copies() const { return cache_.copies(); }
  std::int64_t pixels() const { return cache_.pixels(); }
  std::uint64_t copiesMade() const { return cache_.copiesMade(); }
  const Limits& limits() const { return cache_.limits(); }

 private:
  SDL_Texture* make(const ScaledPictureKey& key, SDL_Texture* picture);

  SDL_Renderer* renderer_;
  ShrunkCopyCache<SDL_Texture*> cache_;
};

}  // namespace tiltwick::engine
