/*
 * Looks up a line by its text, font name, pixel size and RGB colour, and renders it through
 * SDL_ttf on a miss. The map owns the textures and pixels, while a list of the same keys orders
 * them by use. Each map entry holds an iterator to its own list node, so the two containers must
 * always change together.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>

#include "engine/render/picture_decoder.h"

namespace tiltwick::engine {

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity, PictureStorage storage)
    : renderer_(renderer), capacity_(capacity > 0 ? capacity : 1), storage_(storage) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) release(entry.line);
}

void TextCache::release(TextLine& line) {
  if (line.texture) SDL_DestroyTexture(line.texture);
  // The pixman image borrows the surface's pixels without owning them, so it is let go before the
  // surface is freed.
  if (line.image) pixman_image_unref(line.image);
  if (line.pixels) SDL_FreeSurface(line.pixels);
  line = {};
}

TextLine TextCache::render(TTF_Font* font, const std::string& text, Color color) const {
  TextLine rendered;
  if (!font || text.empty()) return rendered;
  // Opaque colour here: the caller's alpha is applied as the line is drawn, so one rendering
  // serves every alpha.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, 255});
  if (!surface) return rendered;
  rendered.width = surface->w;
  rendered.height = surface->h;
  if (storage_ == PictureStorage::texture) {
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return rendered;
  }
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  // The image below keeps a bare pointer to the pixels, which a surface that must be locked offers
  // only while locked.
  if (!pixels || SDL_MUSTLOCK(pixels)) {
    if (pixels) SDL_FreeSurface(pixels);
    return {};
  }
  premultiplyAlpha(pixels);
  rendered.pixels = pixels;
  rendered.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, pixels->w, pixels->h,
                                            static_cast<uint32_t*>(pixels->pixels), pixels->pitch);
  return rendered;
}

const TextLine& TextCache::line(TTF_Font* font, const std::string& fontName, int pixelSize,
                                const std::string& text, Color color) {
  Key key{text, fontName, pixelSize,
          (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b};
  const auto found = entries_.find(key);
  if (found != entries_.end()) {
    // Splicing moves the node without invalidating iterators, so the entry's stored position stays
    // right.
    recency_.splice(recency_.begin(), recency_, found->second.recency);
    return found->second.line;
  }

  // Room is made before inserting; capacity is at least 1, so the list has a back here. At 256,
  // the 257th distinct line drops the oldest.
  if (entries_.size() >= capacity_) {
    const auto oldest = entries_.find(recency_.back());
    release(oldest->second.line);
    entries_.erase(oldest);
    recency_.pop_back();
  }

  // The list takes its copy before the key is moved into the map. A failed rendering is stored
  // too, as an empty entry, and is not tried again while it stays.
  recency_.push_front(key);
  auto [it, inserted] =
      entries_.emplace(std::move(key), Entry{render(font, text, color), recency_.begin()});
  return it->second.line;
}

}  // namespace tiltwick::engine
