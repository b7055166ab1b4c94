#pragma once
// Rendered lines of text kept as textures, or as premultiplied pixels for the compositor, so a
// label that stays the same is drawn from memory. Bounded: the least recently used line is dropped
// first.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "engine/display/geometry.h"
#include "engine/render/asset_library.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tiltwick::engine {

// One of texture or pixels (with their pixman image) is set, as the cache stores lines.
struct TextLine {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;
  pixman_image_t* image = nullptr;
  int width = 0, height = 0;  // pixels

  bool empty() const { return !texture && !image; }
};

class TextCache {
 public:
  // With texture storage the renderer makes the textures; with pixels storage it may be null.
  explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 256,
                     PictureStorage storage = PictureStorage::texture);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line (no '\n') in `font`, which is `fontName` at `pixelSize`. Empty or unrenderable text
  // gives an empty entry. The entry stays valid until the next call.
  const TextLine& line(TTF_Font* font, const std::string& fontName, int pixelSize,
                              const std::string& text, Color color);

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Key {
    std::string text;
    std::string font;
    int pixelSize = 0;
    std::uint32_t rgb = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    TextLine line;
    std::list<Key>::iterator recency;
  };

  TextLine render(TTF_Font* font, const std::string& text, Color color) const;
  static void release(TextLine& line);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  PictureStorage storage_;
  std::map<Key, Entry> entries_;
  std::list<Key> recency_;  // most recently used first
};

}  // namespace tiltwick::engine
