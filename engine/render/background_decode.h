#pragma once
// A list of picture files decoded on threads of their own while the caller goes on: ready() says
// whether all are done without waiting; take(i) waits for one file only, take() for the end, and
// they hand the pictures over. Destroying it waits for the threads.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/render/picture_decoder.h"

struct SDL_Thread;

namespace tiltwick::engine {

class BackgroundDecode {
 public:
  // Decodes on up to `threads` threads; when 0, on one fewer than there are cores, leaving the
  // caller's thread one.
  BackgroundDecode(std::vector<std::filesystem::path> files, PixelLayout layout, std::size_t threads);
  ~BackgroundDecode();
  BackgroundDecode(const BackgroundDecode&) = delete;
  BackgroundDecode& operator=(const BackgroundDecode&) = delete;

  bool ready() const { return done_.load(std::memory_order_acquire); }
  // Waits for the list's file at `index` alone; a second call for it gives an empty picture.
  DecodedPicture take(std::size_t index);
  // Waits for the end; pictures already taken one by one are empty.
  std::vector<DecodedPicture> take();

 private:
  static int run(void* self);
  void join();

  std::vector<std::filesystem::path> files_;
  PixelLayout layout_;
  std::size_t threads_;
  std::mutex mutex_;
  std::condition_variable decodedOne_;
  std::vector<DecodedPicture> decoded_;  // under mutex_, as is finished_
  std::vector<bool> finished_;
  std::atomic<bool> done_{false};
  SDL_Thread* thread_ = nullptr;
};

}  // namespace tiltwick::engine
