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
  for (auto& [file, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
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

SDL_Texture* AssetLibrary::texture(const std::string& file) {
  const auto found = textures_.find(file);
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  std::filesystem::path path;
  if (locate(file, path)) {
    texture = IMG_LoadTexture(renderer_, path.c_str());
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // Pictures are often drawn at half their pixel size; linear sampling keeps them smooth.
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
      report(file, std::string("cannot be read: ") + IMG_GetError());
    }
  }
  textures_[file] = texture;
  return texture;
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
