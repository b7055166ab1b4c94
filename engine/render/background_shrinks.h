#pragma once
// Shrunk copies made on threads of their own, as shrinkPicture makes them: begun when a picture is
// first drawn at a size, taken when it is drawn at that size again, so a scene's second frame
// does not make its copies itself (a full-screen one filtered by pixman is 20 to 30 ms). Taking a
// copy waits for it when it is not done, so every frame shows the pixels it would show had the
// copy been made right there.
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>

#include "engine/render/pixel_canvas.h"
#include "engine/render/shrunk_copy_cache.h"

typedef union pixman_image pixman_image_t;

namespace tiltwick::engine {

class BackgroundShrinks {
 public:
  // Copies begun and not yet taken, at most, and their pixels: past either the oldest is let go
  // (a size seen once and never again), and a copy let go is made when it is needed.
  static constexpr std::size_t maxPending = 32;
  static constexpr std::int64_t maxPendingPixels = 4 * 1024 * 1024;  // 16 MB

  BackgroundShrinks() = default;
  // Waits for every copy still being made and frees those never taken.
  ~BackgroundShrinks();
  BackgroundShrinks(const BackgroundShrinks&) = delete;
  BackgroundShrinks& operator=(const BackgroundShrinks&) = delete;

  // Begins the copy of `from` at key.width × key.height; `from`'s pixels must stay as they are
  // until this is destroyed. False, beginning nothing, for a size larger than `from`, a key
  // already begun, a copy larger than all that may be pending, or no thread to be had.
  bool begin(const ScaledPictureKey& key, const PixelView& from);
  // The copy begun for `key`, once it is done (nullptr when none was begun or it could not be
  // made); the caller owns it.
  pixman_image_t* take(const ScaledPictureKey& key);
  std::size_t pending() const { return jobs_.size(); }
  std::int64_t pendingPixels() const { return pixels_; }

 private:
  struct Job {
    std::future<pixman_image_t*> copy;
    std::uint64_t begun;
  };
  void letGoOfOldest();

  std::map<ScaledPictureKey, Job> jobs_;
  std::int64_t pixels_ = 0;
  std::uint64_t clock_ = 0;
};

}  // namespace tiltwick::engine
