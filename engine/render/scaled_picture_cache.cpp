#include "engine/render/scaled_picture_cache.h"

#include <tuple>

namespace tiltwick::engine {

bool ScaledPictureKey::operator<(const ScaledPictureKey& o) const {
  return std::tie(file, source.x, source.y, source.w, source.h, width, height) <
         std::tie(o.file, o.source.x, o.source.y, o.source.w, o.source.h, o.width, o.height);
}

ScaledPictureCache::ScaledPictureCache(SDL_Renderer* renderer)
    : ScaledPictureCache(renderer, Limits{}) {}

ScaledPictureCache::ScaledPictureCache(SDL_Renderer* renderer, Limits limits)
    : renderer_(renderer), limits_(limits) {}

ScaledPictureCache::~ScaledPictureCache() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* ScaledPictureCache::find(const ScaledPictureKey& key, SDL_Texture* picture) {
  const auto found = copies_.find(key);
  if (found != copies_.end()) {
    found->second.lastUse = ++useClock_;
    return found->second.texture;
  }
  const std::int64_t size = static_cast<std::int64_t>(key.width) * key.height;
  if (!picture || key.width <= 0 || key.height <= 0 || size > limits_.pixels) return nullptr;
  if (sightings_.insert(key).second) {
    // Sightings are cheap; forgetting them all at once only delays a copy by one more draw.
    if (sightings_.size() > limits_.sightings) {
      sightings_.clear();
      sightings_.insert(key);
    }
    return nullptr;
  }
  sightings_.erase(key);
  while (!copies_.empty() && (copies_.size() >= limits_.copies || pixels_ + size > limits_.pixels))
    dropLeastRecent();
  SDL_Texture* texture = make(key, picture);
  if (!texture) return nullptr;
  ++copiesMade_;
  copies_[key] = {texture, ++useClock_};
  pixels_ += size;
  return texture;
}

SDL_Texture* ScaledPictureCache::make(const ScaledPictureKey& key, SDL_Texture* picture) {
  Uint32 format = 0;
  if (SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!texture) return nullptr;
  // The picture goes into the copy as it is, alpha and all; the draw that uses the copy blends.
  SDL_Texture* const previousTarget = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode pictureBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(picture, &pictureBlend);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  // Copied without blending, the picture replaces every pixel of the new texture.
  const bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0 &&
                     SDL_RenderCopy(renderer_, picture, &key.source, nullptr) == 0;
  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_SetTextureBlendMode(picture, pictureBlend);
  if (!drawn) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void ScaledPictureCache::dropLeastRecent() {
  auto oldest = copies_.begin();
  for (auto it = copies_.begin(); it != copies_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  pixels_ -= static_cast<std::int64_t>(oldest->first.width) * oldest->first.height;
  SDL_DestroyTexture(oldest->second.texture);
  copies_.erase(oldest);
}

}  // namespace tiltwick::engine
