#include "engine/render/asset_library.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tiltwick::engine {

namespace {
constexpr const char* notFound = "not found";

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// True when no pixel lets anything beneath show through; unknown layouts count as see-through.
bool everyPixelOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (SDL_HasColorKey(surface)) return false;
  if (format->Amask == 0) return format->palette == nullptr;
  if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  const int alphaByte = format->Ashift / 8;
  if (format->Ashift % 8 != 0 || format->Aloss != 0) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + alphaByte;
    for (int x = 0; x < surface->w; ++x)
      if (row[x * 4] != 255) return false;
  }
  return true;
}

std::string fontFileName(const std::string& name) {
  if (endsWith(name, ".ttf") || endsWith(name, ".otf") || endsWith(name, ".ttc")) return name;
  return name + ".ttf";
}
}  // namespace

std::string MissingAsset::message() const {
  std::string line = "missing asset: " + file + " (searched " + folder.string() + ")";
  if (reason != notFound) line += ": " + reason;
  return line;
}

AssetLibrary::AssetLibrary(SDL_Renderer* renderer, std::filesystem::path folder, LogLine log)
    : renderer_(renderer), folder_(std::move(folder)), log_(std::move(log)) {}

AssetLibrary::~AssetLibrary() {
  for (auto& [file, picture] : pictures_)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
}

void AssetLibrary::report(const std::string& file, std::string reason) {
  if (!reported_.insert(file).second) return;
  missing_.push_back({file, folder_, std::move(reason)});
  if (log_) log_(missing_.back().message());
}

bool AssetLibrary::locate(const std::string& file, std::filesystem::path& path) {
  const std::filesystem::path name(file);
  bool climbs = false;
  for (const auto& part : name) climbs = climbs || part == "..";
  if (file.empty() || name.is_absolute() || climbs) {
    report(file, "refused: an asset must lie inside the asset folder");
    return false;
  }
  path = folder_ / name;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    report(file, notFound);
    return false;
  }
  return true;
}

const Picture* AssetLibrary::picture(const std::string& file) {
  const auto found = pictures_.find(file);
  if (found != pictures_.end()) return found->second.texture ? &found->second : nullptr;
  Picture& picture = pictures_[file];
  std::filesystem::path path;
  if (!locate(file, path)) return nullptr;
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    report(file, std::string("cannot be read: ") + IMG_GetError());
    return nullptr;
  }
  picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (picture.texture) {
    picture.width = surface->w;
    picture.height = surface->h;
    picture.opaque = everyPixelOpaque(surface);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // Pictures are often drawn at half their pixel size; linear sampling keeps them smooth.
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  } else {
    report(file, std::string("cannot be read: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return picture.texture ? &picture : nullptr;
}

SDL_Texture* AssetLibrary::texture(const std::string& file) {
  const Picture* found = picture(file);
  return found ? found->texture : nullptr;
}

TTF_Font* AssetLibrary::font(const std::string& name, int pixelSize) {
  const std::string file = fontFileName(name);
  const auto key = std::make_pair(file, pixelSize);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) {
    found->second.lastUse = ++useClock_;
    return found->second.font;
  }
  if (reported_.count(file) != 0 || pixelSize <= 0) return nullptr;
  std::filesystem::path path;
  if (!locate(file, path)) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    report(file, std::string("cannot be read: ") + TTF_GetError());
    return nullptr;
  }
  if (fonts_.size() >= openFontLimit) closeLeastRecentFont();
  fonts_[key] = {font, ++useClock_};
  return font;
}

void AssetLibrary::closeLeastRecentFont() {
  auto oldest = fonts_.begin();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  if (oldest == fonts_.end()) return;
  TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

}  // namespace tiltwick::engine
