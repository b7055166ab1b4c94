#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace tiltwick::engine {

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity > 0 ? capacity : 1) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_)
    if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
}

const TextLineTexture& TextCache::line(TTF_Font* font, const std::string& fontName, int pixelSize,
                                       const std::string& text, Color color) {
  Key key{text, fontName, pixelSize,
          (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b};
  const auto found = entries_.find(key);
  if (found != entries_.end()) {
    recency_.splice(recency_.begin(), recency_, found->second.recency);
    return found->second.line;
  }

  if (entries_.size() >= capacity_) {
    const auto oldest = entries_.find(recency_.back());
    if (oldest->second.line.texture) SDL_DestroyTexture(oldest->second.line.texture);
    entries_.erase(oldest);
    recency_.pop_back();
  }

  TextLineTexture rendered;
  if (font && !text.empty()) {
    // Opaque colour here: the caller's alpha goes on the vertices, so one texture serves every alpha.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, 255});
    if (surface) {
      rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      rendered.width = surface->w;
      rendered.height = surface->h;
      SDL_FreeSurface(surface);
      if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    }
  }
  recency_.push_front(key);
  auto [it, inserted] = entries_.emplace(std::move(key), Entry{rendered, recency_.begin()});
  return it->second.line;
}

}  // namespace tiltwick::engine
