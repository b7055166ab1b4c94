#include "engine/render/window_target.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/draw_frame.h"

namespace tiltwick::engine {

namespace {
constexpr int preferredWindowHeight = 768;

// Three quarters of the content size, or less so the whole window fits on the desktop.
SDL_Point initialWindowSize() {
  int height = preferredWindowHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    height = std::min(height, usable.h * 9 / 10);
  height = std::max(height, 64);
  const int width = static_cast<int>(height * contentArea.width / contentArea.height);
  return {width, height};
}
// A graphics card filters every picture as it draws it at no cost, and places it between pixels;
// only a window that fell back to the software renderer gains from whole-pixel copies.
SdlPainterOptions painterOptionsFor(SDL_Renderer* renderer) {
  SdlPainterOptions options;
  SDL_RendererInfo info;
  options.softwareRenderer =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return options;
}
}  // namespace

Result<std::unique_ptr<WindowTarget>> WindowTarget::open(const SdlVideo&, const std::string& title,
                                                         std::filesystem::path assetFolder,
                                                         LogLine log) {
  const SDL_Point size = initialWindowSize();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return failure(std::string("cannot open the window: ") + SDL_GetError());
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Error failed = failure(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return failed;
  }
  return std::unique_ptr<WindowTarget>(
      new WindowTarget(window, renderer, std::move(assetFolder), std::move(log)));
}

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer,
                           std::filesystem::path assetFolder, LogLine log)
    : window_(window),
      renderer_(renderer),
      assets_(std::make_unique<AssetLibrary>(renderer, std::move(assetFolder), std::move(log))),
      painter_(std::make_unique<SdlPainter>(renderer, *assets_, painterOptionsFor(renderer))) {}

WindowTarget::~WindowTarget() {
  // Textures and fonts go before the renderer that made them.
  painter_.reset();
  assets_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

Letterbox WindowTarget::letterbox() const {
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  return computeLetterbox(pixelWidth, pixelHeight);
}

void WindowTarget::drawFrame(const Group& root, Color clear) {
  drawTreeInto(renderer_, *painter_, letterbox(), root, clear);
  SDL_RenderPresent(renderer_);
}

Point WindowTarget::windowToContent(float x, float y) const {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  return windowPointToContent({x, y}, windowWidth, windowHeight, pixelWidth, pixelHeight);
}

Point WindowTarget::touchToContent(float fractionX, float fractionY) const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return windowToContent(fractionX * windowWidth, fractionY * windowHeight);
}

}  // namespace tiltwick::engine
