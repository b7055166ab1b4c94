#pragma once
// Pictures shrunk once to the pixel size they are drawn at, so that a frame copies them unscaled
// (the software renderer then uses its fast blitters instead of filtering every pixel every frame).
// A size is shrunk on its second sighting, so a picture whose size changes on every frame never
// fills the cache; the cache holds a bounded number of copies and pixels, dropping the least
// recently used first.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <SDL_render.h>

namespace tiltwick::engine {

struct ScaledPictureKey {
  std::string file;
  SDL_Rect source{};  // the part of the picture, in its pixels
  int width = 0, height = 0;

  bool operator<(const ScaledPictureKey& o) const;
};

class ScaledPictureCache {
 public:
  struct Limits {
    std::size_t copies = 256;
    std::int64_t pixels = 8 * 1024 * 1024;  // 32 MB of 32-bit pixels
    std::size_t sightings = 1024;           // sizes seen once, remembered for their second use
  };

  explicit ScaledPictureCache(SDL_Renderer* renderer);
  ScaledPictureCache(SDL_Renderer* renderer, Limits limits);
  ~ScaledPictureCache();
  ScaledPictureCache(const ScaledPictureCache&) = delete;
  ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;

  // The `source` part of `picture` shrunk to key.width × key.height with linear filtering; nullptr
  // when it is seen at this size for the first time, is too large to keep, or cannot be made.
  SDL_Texture* find(const ScaledPictureKey& key, SDL_Texture* picture);

  std::size_t copies() const { return copies_.size(); }
  std::int64_t pixels() const { return pixels_; }
  // How many copies have been made so far, kept or since dropped.
  std::uint64_t copiesMade() const { return copiesMade_; }
  const Limits& limits() const { return limits_; }

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUse = 0;
  };
  SDL_Texture* make(const ScaledPictureKey& key, SDL_Texture* picture);
  void dropLeastRecent();

  SDL_Renderer* renderer_;
  Limits limits_;
  std::map<ScaledPictureKey, Copy> copies_;
  std::set<ScaledPictureKey> sightings_;
  std::int64_t pixels_ = 0;
  std::uint64_t useClock_ = 0;
  std::uint64_t copiesMade_ = 0;
};

}  // namespace tiltwick::engine
