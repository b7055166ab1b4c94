#include "engine/render/background_shrinks.h"

#include <pixman.h>

#include <system_error>

#include "engine/render/block_shrink.h"

namespace tiltwick::engine {
namespace {

// Only our own loops run on the thread: pixman's images count their references without locks,
// so the thread makes an image of its own and touches no other.
pixman_image_t* shrunkCopy(PixelView from, int width, int height) {
  pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
  if (!copy) return nullptr;
  const PixelView to{reinterpret_cast<std::uint8_t*>(pixman_image_get_data(copy)), width, height,
                     pixman_image_get_stride(copy)};
  if (shrinkByBlocks(from, to)) return copy;
  pixman_image_unref(copy);
  return nullptr;
}

std::int64_t pixelsOf(const ScaledPictureKey& key) { return std::int64_t{key.width} * key.height; }

}  // namespace

BackgroundShrinks::~BackgroundShrinks() {
  for (auto& [key, job] : jobs_)
    if (pixman_image_t* copy = job.copy.get()) pixman_image_unref(copy);
}

bool BackgroundShrinks::begin(const ScaledPictureKey& key, const PixelView& from) {
  if (from.empty() || jobs_.contains(key) || pixelsOf(key) > maxPendingPixels) return false;
  if (!shrinksByBlocks(from.width, from.height, key.width, key.height)) return false;
  while (!jobs_.empty() && (jobs_.size() >= maxPending || pixels_ + pixelsOf(key) > maxPendingPixels))
    letGoOfOldest();
  try {
    jobs_.emplace(key, Job{std::async(std::launch::async, shrunkCopy, from, key.width, key.height), ++clock_});
  } catch (const std::system_error&) {
    return false;  // no thread now: the copy is made when it is needed
  }
  pixels_ += pixelsOf(key);
  return true;
}

pixman_image_t* BackgroundShrinks::take(const ScaledPictureKey& key) {
  const auto found = jobs_.find(key);
  if (found == jobs_.end()) return nullptr;
  pixman_image_t* copy = found->second.copy.get();
  pixels_ -= pixelsOf(key);
  jobs_.erase(found);
  return copy;
}

void BackgroundShrinks::letGoOfOldest() {
  auto oldest = jobs_.begin();
  for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
    if (it->second.begun < oldest->second.begun) oldest = it;
  if (pixman_image_t* copy = take(oldest->first)) pixman_image_unref(copy);
}

}  // namespace tiltwick::engine
