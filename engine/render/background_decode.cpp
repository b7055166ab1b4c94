#include "engine/render/background_decode.h"

#include <SDL.h>

namespace tiltwick::engine {

BackgroundDecode::BackgroundDecode(std::vector<std::filesystem::path> files, PixelLayout layout)
    : files_(std::move(files)), layout_(layout) {
  // An SDL thread, as the decoder's helpers are: SDL frees a thread's error message only for
  // threads it started.
  thread_ = SDL_CreateThread(&BackgroundDecode::run, "picture preload", this);
  if (!thread_) run(this);  // no thread to be had: decode here and now
}

BackgroundDecode::~BackgroundDecode() { join(); }

namespace {
// Two threads decode a table's pictures in a fraction of a loader's half second and leave the
// frame's own thread a core.
constexpr std::size_t kThreads = 2;
}  // namespace

int BackgroundDecode::run(void* self) {
  auto& decode = *static_cast<BackgroundDecode*>(self);
  decode.decoded_ = decodePictures(decode.files_, decode.layout_, kThreads);
  decode.done_.store(true, std::memory_order_release);
  return 0;
}

void BackgroundDecode::join() {
  if (!thread_) return;
  SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
}

std::vector<DecodedPicture> BackgroundDecode::take() {
  join();
  return std::move(decoded_);
}

}  // namespace tiltwick::engine
