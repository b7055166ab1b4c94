#pragma once
// Rendered lines of text kept as textures, so a label that stays the same is drawn from memory.
// Bounded: the least recently used line is dropped first.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "engine/display/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tiltwick::engine {

struct TextLineTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 256);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line (no '\n') in `font`, which is `fontName` at `pixelSize`. Empty or unrenderable text
  // gives an entry without a texture. The entry stays valid until the next call.
  const TextLineTexture& line(TTF_Font* font, const std::string& fontName, int pixelSize,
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
    TextLineTexture line;
    std::list<Key>::iterator recency;
  };

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  std::map<Key, Entry> entries_;
  std::list<Key> recency_;  // most recently used first
};

}  // namespace tiltwick::engine
