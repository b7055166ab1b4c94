#include "engine/render/window_target.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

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

SDL_Window* createWindow(const std::string& title) {
  const SDL_Point size = initialWindowSize();
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Error windowFailure() { return failure(std::string("cannot open the window: ") + SDL_GetError()); }

// A graphics card filters every picture as it draws it at no cost, and places it between pixels;
// only a window that fell back to the software renderer gains from whole-pixel copies.
SdlPainterOptions painterOptionsFor(SDL_Renderer* renderer) {
  SdlPainterOptions options;
  SDL_RendererInfo info;
  options.softwareRenderer =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return options;
}

SDL_Renderer* acceleratedRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The window surface's own layout is the compositor's (b, g, r and alpha or unused).
bool composesInPlace(const SDL_Surface* surface) {
  return (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
          surface->format->format == SDL_PIXELFORMAT_RGB888) &&
         !SDL_MUSTLOCK(surface);
}
}  // namespace

Result<std::unique_ptr<WindowTarget>> WindowTarget::open(const SdlVideo& video, const std::string& title,
                                                         std::filesystem::path assetFolder,
                                                         LogLine log, RendererChoice choice) {
  SDL_Window* window = createWindow(title);
  if (!window) return windowFailure();
  SDL_Renderer* renderer = nullptr;
  const bool accelerated = choice == RendererChoice::gpu ||
                           (choice == RendererChoice::automatic && video.graphicsCardDraws());
  if (accelerated) {
    renderer = acceleratedRenderer(window);
    if (!renderer) {
      Error failed = failure(std::string("cannot draw into the window: ") + SDL_GetError());
      SDL_DestroyWindow(window);
      return failed;
    }
  }
  // Composed frames go to an X11 window through shared memory: by default SDL would show them
  // through a texture of its own OpenGL renderer, a whole driver loaded to copy one picture. SDL
  // decides at the first SDL_GetWindowSurface; a value set in the environment still wins.
  if (!renderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::unique_ptr<WindowTarget>(
      new WindowTarget(window, renderer, std::move(assetFolder), std::move(log)));
}

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer,
                           std::filesystem::path assetFolder, LogLine log)
    : window_(window), renderer_(renderer) {
  if (renderer_) {
    assets_ = std::make_unique<AssetLibrary>(renderer_, std::move(assetFolder), std::move(log));
    painter_ = std::make_unique<SdlPainter>(renderer_, *assets_, painterOptionsFor(renderer_));
  } else {
    assets_ = std::make_unique<AssetLibrary>(nullptr, std::move(assetFolder), std::move(log),
                                             PictureStorage::pixels);
    compositor_ = std::make_unique<Compositor>(*assets_);
  }
}

WindowTarget::~WindowTarget() {
  // Textures, fonts and cached pictures go before the renderer and the pixels they came from.
  painter_.reset();
  compositor_.reset();
  assets_.reset();
  if (ownFrame_) SDL_FreeSurface(ownFrame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowTarget::pixelSize(int& width, int& height) const {
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
  else SDL_GetWindowSizeInPixels(window_, &width, &height);
}

Letterbox WindowTarget::letterbox() const {
  int pixelWidth = 0, pixelHeight = 0;
  pixelSize(pixelWidth, pixelHeight);
  return computeLetterbox(pixelWidth, pixelHeight);
}

SDL_Surface* WindowTarget::composingSurface(SDL_Surface* window) {
  if (composesInPlace(window)) return window;
  if (!ownFrame_ || ownFrame_->w != window->w || ownFrame_->h != window->h) {
    if (ownFrame_) SDL_FreeSurface(ownFrame_);
    ownFrame_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  return ownFrame_;
}

void WindowTarget::drawFrame(const Group& root, Color clear) {
  if (renderer_) {
    drawTreeInto(renderer_, *painter_, letterbox(), root, clear);
    SDL_RenderPresent(renderer_);
    return;
  }
  // Asked again every frame: a resize replaces the window's surface.
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  SDL_Surface* frame = composingSurface(window);
  if (!frame) return;
  compositor_->setTarget({static_cast<std::uint8_t*>(frame->pixels), frame->w, frame->h, frame->pitch});
  composeFrame(*compositor_, computeLetterbox(frame->w, frame->h), root, clear);
  if (frame != window) SDL_BlitSurface(frame, nullptr, window, nullptr);
  SDL_UpdateWindowSurface(window_);
}

Color WindowTarget::readPixel(int x, int y) const {
  if (renderer_) return {0, 0, 0, 0};
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 0};
  Uint32 pixel = 0;
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel,
              std::min<std::size_t>(sizeof pixel, surface->format->BytesPerPixel));
  Color c;
  SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

Point WindowTarget::windowToContent(float x, float y) const {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  pixelSize(pixelWidth, pixelHeight);
  return windowPointToContent({x, y}, windowWidth, windowHeight, pixelWidth, pixelHeight);
}

Point WindowTarget::touchToContent(float fractionX, float fractionY) const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return windowToContent(fractionX * windowWidth, fractionY * windowHeight);
}

}  // namespace tiltwick::engine
