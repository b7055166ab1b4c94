#include "engine/render/scaled_picture_cache.h"

namespace tiltwick::engine {

ScaledPictureCache::ScaledPictureCache(SDL_Renderer* renderer, Limits limits)
    : renderer_(renderer), cache_(limits, SDL_DestroyTexture) {}

SDL_Texture* ScaledPictureCache::find(const ScaledPictureKey& key, SDL_Texture* picture) {
  if (!picture) return nullptr;
  return cache_.find(key, [&] { return make(key, picture); });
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

}  // namespace tiltwick::engine
