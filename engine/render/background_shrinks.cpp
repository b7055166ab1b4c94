#include "engine/render/background_shrinks.h"

#include <pixman.h>

#include <system_error>

#include "engine/render/picture_shrink.h"

namespace tiltwick::engine {
namespace {

// The very copy the frame would make, from images of the thread's own: pixman's images count
// their references without locks, so the thread wraps the pixels in an image nothing else touches.
pixman_image_t* shrunkCopy(PixelView from, ScaledPictureKey key) {
  pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, from.width, from.height,
                                                     reinterpret_cast<std::uint32_t*>(from.pixels), from.pitch);
  if (!picture) return nullptr;
  key.source = {0, 0, from.width, from.height};
  const SourcePart whole{0, 0, static_cast<float>(from.width), static_cast<float>(from.height)};
  pixman_image_t* copy = shrinkPicture(picture, whole, key);
  pixman_image_unref(picture);
  return copy;
}

std::int64_t pixelsOf(const ScaledPictureKey& key) { return std::int64_t{key.width} * key.height; }

}  // namespace

BackgroundShrinks::~BackgroundShrinks() {
  for (auto& [key, job] : jobs_)
    if (pixman_image_t* copy = job.copy.get()) pixman_image_unref(copy);
}

bool BackgroundShrinks::begin(const ScaledPictureKey& key, const PixelView& from) {
  if (from.empty() || jobs_.contains(key) || pixelsOf(key) > maxPendingPixels) return false;
  if (key.width <= 0 || key.height <= 0 || key.width > from.width || key.height > from.height) return false;
  while (!jobs_.empty() && (jobs_.size() >= maxPending || pixels_ + pixelsOf(key) > maxPendingPixels))
    letGoOfOldest();
  try {
    jobs_.emplace(key, Job{std::async(std::launch::async, shrunkCopy, from, key), ++clock_});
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
