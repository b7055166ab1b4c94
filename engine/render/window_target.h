#pragma once
// The window the game plays in: resizable, high-DPI aware, titled as the game asks; the content
// area letterboxed into whatever size it has. Its frames are composed in memory by the software
// compositor and handed to the window's surface once a frame, or drawn by SDL's accelerated
// renderer on a graphics card, as the renderer choice says.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/render/compositor.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/sdl_video.h"

struct SDL_Window;
struct SDL_Surface;

namespace tiltwick::engine {

class WindowTarget final : public RenderTarget {
 public:
  // Opens the window, or says why it cannot. `video` must outlive the target. The accelerated
  // renderer, asked for and not to be had, falls back to SDL's software renderer.
  static Result<std::unique_ptr<WindowTarget>> open(const SdlVideo& video, const std::string& title,
                                                    std::filesystem::path assetFolder, LogLine log,
                                                    RendererChoice renderer);
  ~WindowTarget() override;
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  // Draws and shows the frame.
  void drawFrame(const Group& root, Color clear) override;
  Letterbox letterbox() const override;
  Point windowToContent(float x, float y) const override;
  AssetLibrary& assets() override { return *assets_; }

  // Finger events give positions as fractions of the window.
  Point touchToContent(float fractionX, float fractionY) const;
  SDL_Window* window() { return window_; }
  // True when the software compositor draws the frames.
  bool composes() const { return compositor_ != nullptr; }
  // The last frame's pixels as the window was handed them (composed frames only); transparent
  // black outside the window or before the first frame.
  Color readPixel(int x, int y) const;

 private:
  WindowTarget(SDL_Window* window, SDL_Renderer* renderer, std::filesystem::path assetFolder,
               LogLine log);
  // The pixels the compositor draws into this frame: the window's own surface when it has the
  // compositor's layout, else a frame of our own copied onto it.
  SDL_Surface* composingSurface(SDL_Surface* window);
  void pixelSize(int& width, int& height) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // none when composing
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<Compositor> compositor_;
  SDL_Surface* ownFrame_ = nullptr;  // only for window surfaces of another layout
};

}  // namespace tiltwick::engine
