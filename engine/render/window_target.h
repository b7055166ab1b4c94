#pragma once
// The window the game plays in: resizable, high-DPI aware, titled as the game asks; the content area
// letterboxed into whatever size it has.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/render/render_target.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/sdl_video.h"

struct SDL_Window;

namespace tiltwick::engine {

class WindowTarget final : public RenderTarget {
 public:
  // Opens the window (accelerated with vsync when it can, else software), or says why it cannot.
  // `video` must outlive the target.
  static Result<std::unique_ptr<WindowTarget>> open(const SdlVideo& video, const std::string& title,
                                                    std::filesystem::path assetFolder, LogLine log);
  ~WindowTarget() override;
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  // Draws and presents.
  void drawFrame(const Group& root, Color clear) override;
  Letterbox letterbox() const override;
  Point windowToContent(float x, float y) const override;
  AssetLibrary& assets() override { return *assets_; }

  // Finger events give positions as fractions of the window.
  Point touchToContent(float fractionX, float fractionY) const;
  SDL_Window* window() const { return window_; }

 private:
  WindowTarget(SDL_Window* window, SDL_Renderer* renderer, std::filesystem::path assetFolder,
               LogLine log);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace tiltwick::engine
