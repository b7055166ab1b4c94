#pragma once
// A list of picture files decoded on a thread of its own while the caller goes on: ready() says
// whether it is done without waiting, take() waits for the end and hands the pictures over in
// the list's order. Destroying it waits for the thread.
#include <atomic>
#include <filesystem>
#include <vector>

#include "engine/render/picture_decoder.h"

struct SDL_Thread;

namespace tiltwick::engine {

class BackgroundDecode {
 public:
  BackgroundDecode(std::vector<std::filesystem::path> files, PixelLayout layout);
  ~BackgroundDecode();
  BackgroundDecode(const BackgroundDecode&) = delete;
  BackgroundDecode& operator=(const BackgroundDecode&) = delete;

  bool ready() const { return done_.load(std::memory_order_acquire); }
  // Waits for the decode to end; the second call gives nothing.
  std::vector<DecodedPicture> take();

 private:
  static int run(void* self);
  void join();

  std::vector<std::filesystem::path> files_;
  PixelLayout layout_;
  std::vector<DecodedPicture> decoded_;
  std::atomic<bool> done_{false};
  SDL_Thread* thread_ = nullptr;
};

}  // namespace tiltwick::engine
