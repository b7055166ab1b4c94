#pragma once
// The painter on SDL's 2D renderer. The transforms it is handed already end in target pixels
// (the target puts its view transform at the root), so every shape is triangles placed there;
// on the software renderer, unturned pictures and boxes go to its blitters instead.
#include <memory>
#include <vector>

#include <SDL_render.h>

#include "engine/display/painter.h"
#include "engine/render/asset_library.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/scaled_picture_cache.h"
#include "engine/render/sdl_draw_log.h"
#include "engine/render/text_cache.h"

namespace tiltwick::engine {

struct SdlPainterOptions {
  std::size_t textCacheCapacity = 256;
  // The renderer fills pixels on the CPU: unturned pictures and boxes are placed on whole pixels
  // and copied by its blitters, pictures drawn smaller than their pixels from copies shrunk once.
  bool softwareRenderer = false;
  ScaledPictureCache::Limits scaledPictureLimits;
};

class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, AssetLibrary& assets, SdlPainterOptions options = {});

  void drawImage(const std::string& file, const Affine& toPixels, Size size,
                 const ImageRegion* region, Color tint, float alpha, Blend blend) override;
  void fillRect(const Affine& toPixels, Size size, Color fill, float alpha) override;
  void strokeRect(const Affine& toPixels, Size size, float width, Color stroke,
                  float alpha) override;
  void fillRoundedRect(const Affine& toPixels, Size size, float radius, Color fill,
                       float alpha) override;
  void strokeRoundedRect(const Affine& toPixels, Size size, float radius, float width,
                         Color stroke, float alpha) override;
  void fillCircle(const Affine& toPixels, float radius, Color fill, float alpha) override;
  void strokeCircle(const Affine& toPixels, float radius, float width, Color stroke,
                    float alpha) override;
  Size drawText(const Affine& toPixels, const std::string& text, const TextStyle& style, Size box,
                float alpha) override;

  const TextCache& textCache() const { return textCache_; }
  // The shrunk copies; nullptr unless the painter is on the software renderer.
  const ScaledPictureCache* scaledPictures() const { return scaledPictures_.get(); }
  // Every SDL draw call from here on is also appended to `log` (nullptr stops).
  void recordInto(SdlDrawLog* log) { log_ = log; }

 private:
  // A textured (or plain) quad from local corner (x0, y0) to (x1, y1), texture box u0..u1, v0..v1.
  void drawQuad(SDL_Texture* texture, const Affine& toPixels, float x0, float y0, float x1,
                float y1, float u0, float v0, float u1, float v1, SDL_Color color);
  void addVertex(const Affine& toPixels, Point local, SDL_Color color, SDL_FPoint uv = {0, 0});
  void flush(SDL_Texture* texture);
  // Draws the picture part `source` unscaled from the picture or its shrunk copy; false when
  // this draw needs the general path.
  bool copyUnscaled(const std::string& file, const Picture& picture, const Affine& toPixels,
                    Size size, const SourcePart& source, SDL_Color color, SDL_BlendMode mode);

  SDL_Renderer* renderer_;
  AssetLibrary& assets_;
  TextCache textCache_;
  std::unique_ptr<ScaledPictureCache> scaledPictures_;  // only on the software renderer
  bool softwareRenderer_;
  SdlDrawLog* log_ = nullptr;
  std::vector<SDL_Vertex> vertices_;  // reused between calls
  std::vector<int> indices_;
};

}  // namespace tiltwick::engine
