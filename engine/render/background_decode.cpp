/*
 * Decodes a list of pictures on a thread of its own, each into the slot of its index, while the
 * caller collects them singly or all at once. The thread fills a slot and marks it finished under
 * the mutex, then wakes the waiters; the done flag goes up after the last. Collecting all joins
 * the thread first, so it needs no lock.
 */
#include "engine/render/background_decode.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace tiltwick::engine {

// With threads 0, 8 cores give 7, and an unknown count, reported as 0, still gives 1.
BackgroundDecode::BackgroundDecode(std::vector<std::filesystem::path> files, PixelLayout layout,
                                   std::size_t threads)
    : files_(std::move(files)),
      layout_(layout),
      threads_(threads != 0 ? threads : std::max(2u, std::thread::hardware_concurrency()) - 1),
      decoded_(files_.size()),
      finished_(files_.size(), false) {
  // An SDL thread, as the decoder's helpers are: SDL frees a thread's error message only for
  // threads it started.
  thread_ = SDL_CreateThread(&BackgroundDecode::run, "picture preload", this);
  if (!thread_) run(this);  // no thread to be had: decode here and now
}

BackgroundDecode::~BackgroundDecode() { join(); }

int BackgroundDecode::run(void* self) {
  auto& decode = *static_cast<BackgroundDecode*>(self);
  decodePictures(decode.files_, decode.layout_, decode.threads_,
                 [&decode](std::size_t index, DecodedPicture picture) {
                   {
                     std::lock_guard<std::mutex> lock(decode.mutex_);
                     decode.decoded_[index] = std::move(picture);
                     decode.finished_[index] = true;
                   }
                   // Waiters may want different indexes, so all are woken and each checks its own.
                   decode.decodedOne_.notify_all();
                 });
  decode.done_.store(true, std::memory_order_release);
  return 0;
}

void BackgroundDecode::join() {
  if (!thread_) return;
  SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
}

DecodedPicture BackgroundDecode::take(std::size_t index) {
  std::unique_lock<std::mutex> lock(mutex_);
  decodedOne_.wait(lock, [&] { return finished_[index]; });
  return std::exchange(decoded_[index], {});
}

std::vector<DecodedPicture> BackgroundDecode::take() {
  join();
  return std::move(decoded_);
}

}  // namespace tiltwick::engine
