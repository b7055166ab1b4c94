#pragma once
// The headless target: the whole bleed (768 × 1136 points, content (−84, −56) at pixel (0, 0))
// composed into a surface by the software compositor, as a window without a graphics card shows
// it; it can be read back or saved as a PNG.
#include <filesystem>
#include <memory>

#include "engine/base/result.h"
#include "engine/render/compositor.h"
#include "engine/render/render_target.h"
#include "engine/render/sdl_video.h"

struct SDL_Surface;

namespace tiltwick::engine {

class OffscreenTarget final : public RenderTarget {
 public:
  // `video` must outlive the target. `scale` is pixels per point (1: 768 × 1136 pixels). Fails,
  // saying why, when the picture cannot be made.
  static Result<std::unique_ptr<OffscreenTarget>> make(const SdlVideo& video, std::filesystem::path assetFolder,
                                                       float scale = 1, LogLine log = standardErrorLog());
  // A picture laid out by `box`, such as a window's letterbox, showing what a window that size shows.
  static Result<std::unique_ptr<OffscreenTarget>> make(const SdlVideo& video, std::filesystem::path assetFolder,
                                                       const Letterbox& box, LogLine log = standardErrorLog());
  ~OffscreenTarget() override;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void drawFrame(const Group& root, Color clear) override;
  Letterbox letterbox() const override { return box_; }
  // Window coordinates are the surface's pixels here.
  Point windowToContent(float x, float y) const override { return box_.toContent({x, y}); }
  AssetLibrary& assets() override { return *assets_; }

  // The painter, for tests of its caches.
  const Compositor& painter() const { return *compositor_; }
  int pixelWidth() const { return box_.pixelWidth; }
  int pixelHeight() const { return box_.pixelHeight; }
  // The colour of a pixel of the last frame; transparent black outside the picture.
  Color readPixel(int x, int y) const;
  // Saves the last frame as a PNG into an existing folder, replacing only a regular file; written
  // to a temporary file and renamed, so no reader ever sees half a picture.
  Status writePng(const std::filesystem::path& file);

 private:
  // Takes the surface, which make() has checked.
  OffscreenTarget(const Letterbox& box, SDL_Surface* surface, std::filesystem::path assetFolder, LogLine log);

  Letterbox box_;
  SDL_Surface* surface_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<Compositor> compositor_;
};

}  // namespace tiltwick::engine
