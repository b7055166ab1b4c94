#pragma once
// Pictures shrunk once to the pixel size they are drawn at, so that a frame copies them unscaled
// instead of filtering every pixel every frame. This is the bookkeeping, whatever a copy is made
// of (a texture, or pixels of our own): a size is shrunk on its second sighting, so a picture whose
// size changes on every frame never fills the cache, and the cache holds a bounded number of
// copies and pixels, dropping the least recently used first.
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace tiltwick::engine {

struct ScaledPictureKey {
  std::string file;
  SDL_Rect source{};  // the part of the picture, in its pixels
  int width = 0, height = 0;

  bool operator<(const ScaledPictureKey& o) const {
    return std::tie(file, source.x, source.y, source.w, source.h, width, height) <
           std::tie(o.file, o.source.x, o.source.y, o.source.w, o.source.h, o.width, o.height);
  }
};

struct ShrunkCopyLimits {
  std::size_t copies = 256;
  std::int64_t pixels = 8 * 1024 * 1024;  // 32 MB of 32-bit pixels
  std::size_t sightings = 1024;           // sizes seen once, remembered for their second use
};

// `Copy` is a pointer to what a copy is made of, released by `destroy`.
template <class Copy>
class ShrunkCopyCache {
  struct NothingToDo {
    void operator()() const {}
  };

 public:
  using Destroy = void (*)(Copy);

  ShrunkCopyCache(ShrunkCopyLimits limits, Destroy destroy) : limits_(limits), destroy_(destroy) {}
  ~ShrunkCopyCache() {
    for (auto& [key, kept] : copies_) destroy_(kept.copy);
  }
  ShrunkCopyCache(const ShrunkCopyCache&) = delete;
  ShrunkCopyCache& operator=(const ShrunkCopyCache&) = delete;

  // The copy for `key`, made by `make()` (nullptr when it cannot be) on the key's second
  // sighting; nullptr on its first (when `firstSighting()` is told, so the copy may be begun
  // ahead), or when it is too large to keep.
  template <class Make, class FirstSighting = NothingToDo>
  Copy find(const ScaledPictureKey& key, Make make, FirstSighting firstSighting = {}) {
    const auto found = copies_.find(key);
    if (found != copies_.end()) {
      found->second.lastUse = ++useClock_;
      return found->second.copy;
    }
    const std::int64_t size = static_cast<std::int64_t>(key.width) * key.height;
    if (key.width <= 0 || key.height <= 0 || size > limits_.pixels) return nullptr;
    if (sightings_.insert(key).second) {
      // Sightings are cheap; forgetting them all at once only delays a copy by one more draw.
      if (sightings_.size() > limits_.sightings) {
        sightings_.clear();
        sightings_.insert(key);
      }
      firstSighting();
      return nullptr;
    }
    sightings_.erase(key);
    while (!copies_.empty() && (copies_.size() >= limits_.copies || pixels_ + size > limits_.pixels))
      dropLeastRecent();
    const Copy copy = make();
    if (!copy) return nullptr;
    ++copiesMade_;
    copies_[key] = {copy, ++useClock_};
    pixels_ += size;
    return copy;
  }

  std::size_t copies() const { return copies_.size(); }
  std::int64_t pixels() const { return pixels_; }
  // How many copies have been made so far, kept or since dropped.
  std::uint64_t copiesMade() const { return copiesMade_; }
  const ShrunkCopyLimits& limits() const { return limits_; }

 private:
  struct Kept {
    Copy copy = nullptr;
    std::uint64_t lastUse = 0;
  };

  void dropLeastRecent() {
    auto oldest = copies_.begin();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    pixels_ -= static_cast<std::int64_t>(oldest->first.width) * oldest->first.height;
    destroy_(oldest->second.copy);
    copies_.erase(oldest);
  }

  ShrunkCopyLimits limits_;
  Destroy destroy_;
  std::map<ScaledPictureKey, Kept> copies_;
  std::set<ScaledPictureKey> sightings_;
  std::int64_t pixels_ = 0;
  std::uint64_t useClock_ = 0;
  std::uint64_t copiesMade_ = 0;
};

}  // namespace tiltwick::engine
