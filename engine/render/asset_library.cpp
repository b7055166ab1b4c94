/*
 * Finds picture and font files under one folder, loads them on request and remembers failures so
 * that they are not tried again. Pictures arrive singly, as a batch or from background decoding;
 * the three routes meet in keep(), which turns decoded pixels into a texture or a pixman image. A
 * file waits in inFlightFiles_ while a background decode has it and moves to pictures_ when it is
 * kept, so lookups must consult both to avoid decoding twice. Fonts have their own cache, limited
 * in size by closing the least recently used.
 */
#include "engine/render/asset_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>

namespace tiltwick::engine {

namespace {
constexpr const char* notFound = "not found";

// Pixman's a8r8g8b8 format expects premultiplied colour, so pixels storage asks the decoder for
// it; textures take the pixels as read.
PixelLayout layout(PictureStorage storage) {
  return storage == PictureStorage::pixels ? PixelLayout::premultipliedArgb32 : PixelLayout::asRead;
}

// The size test must come first: for "a" and ".ttf" the subtraction 1 - 4 would wrap round and
// compare() would throw.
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

AssetLibrary::AssetLibrary(SDL_Renderer* renderer, std::filesystem::path folder, LogLine log,
                           PictureStorage storage)
    : renderer_(renderer), folder_(std::move(folder)), log_(std::move(log)), storage_(storage) {}

// The pixman image is only a view of the surface's pixels, so it is released before the surface
// that owns them.
AssetLibrary::~AssetLibrary() {
  inFlight_.clear();  // waits for the threads, whose pictures are then freed unkept
  for (auto& [file, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.image) pixman_image_unref(picture.image);
    if (picture.pixels) SDL_FreeSurface(picture.pixels);
  }
  for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
}

// Only a file's first failure is logged and listed; later ones, even for another reason, are
// dropped.
void AssetLibrary::report(const std::string& file, std::string reason) {
  if (!reported_.insert(file).second) return;
  missing_.push_back({file, folder_, std::move(reason)});
  if (log_) log_(missing_.back().message());
}

// The reason is copied into the report because it is moved into the returned failure afterwards.
Error AssetLibrary::refuse(const std::string& file, std::string reason) {
  report(file, reason);
  return failure(std::move(reason));
}

// The check works on the parts of the name alone, so "a/../b.png" is refused although it would
// resolve inside the folder.
Result<std::filesystem::path> AssetLibrary::locate(const std::string& file) {
  const std::filesystem::path name(file);
  bool climbs = false;
  for (const auto& part : name) climbs = climbs || part == "..";
  if (file.empty() || name.is_absolute() || climbs)
    return refuse(file, "refused: an asset must lie inside the asset folder");
  std::filesystem::path path = folder_ / name;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return refuse(file, notFound);
  return path;
}

const Picture* AssetLibrary::picture(const std::string& file) {
  const auto found = pictures_.find(file);
  if (found != pictures_.end()) {
    const Picture& known = found->second;
    return known.texture || known.pixels ? &known : nullptr;
  }
  if (inFlightFiles_.count(file) != 0) {
    keepInFlight(file);
    // The file now has an entry in pictures_, so this second call ends in the lookup above.
    return picture(file);
  }
  pictures_[file];  // from now on the file is known, loaded or missing
  const auto path = locate(file);
  if (!path) return nullptr;
  return keep(file, decodePicture(*path, layout(storage_)));
}

void AssetLibrary::preload(const std::vector<std::string>& files) {
  keepFinishedPreloads();
  // Files on their way must be kept before the loop below, whose try_emplace would otherwise take
  // them for new and decode them again.
  for (const std::string& file : files)
    if (inFlightFiles_.count(file) != 0) keepInFlight(file);
  std::vector<std::string> names;
  std::vector<std::filesystem::path> paths;
  for (const std::string& file : files) {
    // Loaded, known missing, or listed earlier: nothing to decode.
    if (!pictures_.try_emplace(file).second) continue;
    auto path = locate(file);
    if (!path) continue;
    names.push_back(file);
    paths.push_back(std::move(path).value());
  }
  std::vector<DecodedPicture> decoded = decodePictures(paths, layout(storage_));
  for (std::size_t i = 0; i < names.size(); ++i) keep(names[i], std::move(decoded[i]));
}

void AssetLibrary::preloadInBackground(const std::vector<std::string>& files, std::size_t threads) {
  Preload preload;
  std::vector<std::filesystem::path> paths;
  for (const std::string& file : files) {
    // Inserting the name before locating the file also catches a duplicate later in the same list.
    if (pictures_.count(file) != 0 || !inFlightFiles_.insert(file).second) continue;
    auto path = locate(file);
    if (!path) {
      inFlightFiles_.erase(file);
      pictures_[file];  // known missing
      continue;
    }
    preload.names.push_back(file);
    paths.push_back(std::move(path).value());
  }
  if (paths.empty()) return;
  preload.decode = std::make_unique<BackgroundDecode>(std::move(paths), layout(storage_), threads);
  inFlight_.push_back(std::move(preload));
}

void AssetLibrary::keepFinishedPreloads() {
  for (auto it = inFlight_.begin(); it != inFlight_.end();) {
    if (!it->decode->ready()) {
      ++it;
      continue;
    }
    keepPreload(*it);
    it = inFlight_.erase(it);
  }
}

void AssetLibrary::keepInFlight(const std::string& file) {
  for (Preload& preload : inFlight_) {
    for (std::size_t i = 0; i < preload.names.size(); ++i) {
      if (preload.names[i] != file) continue;
      // Blanking the name rather than erasing it keeps the indices of names and decoded pictures
      // aligned; keepPreload() skips the blank.
      preload.names[i].clear();
      inFlightFiles_.erase(file);
      keep(file, preload.decode->take(i));
      return;
    }
  }
}

void AssetLibrary::keepPreload(Preload& preload) {
  std::vector<DecodedPicture> decoded = preload.decode->take();
  for (std::size_t i = 0; i < preload.names.size(); ++i) {
    if (preload.names[i].empty()) continue;
    inFlightFiles_.erase(preload.names[i]);
    keep(preload.names[i], std::move(decoded[i]));
  }
}

// Each outcome of a decode ends here, and the count rises for unreadable files too. The returned
// pointer survives later loads, since std::map does not move its entries.
const Picture* AssetLibrary::keep(const std::string& file, DecodedPicture decoded) {
  ++picturesDecoded_;
  Picture& picture = pictures_[file];  // known from now on, loaded or missing
  if (!decoded.surface) {
    report(file, std::move(decoded.error));
    return nullptr;
  }
  SDL_Surface* surface = decoded.surface.get();
  if (storage_ == PictureStorage::pixels) {
    picture.pixels = decoded.surface.release();
    picture.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, surface->w, surface->h,
                                             static_cast<uint32_t*>(surface->pixels), surface->pitch);
    if (!picture.image) {
      report(file, "cannot be read: out of memory");
      return nullptr;
    }
  } else {
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!picture.texture) {
      report(file, std::string("cannot be read: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // Pictures are often drawn at half their pixel size; linear sampling keeps them smooth.
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  }
  // The surface is still alive here: the picture owns it with pixels storage, and decoded holds it
  // until return with textures.
  picture.width = surface->w;
  picture.height = surface->h;
  picture.opaque = decoded.opaque;
  return &picture;
}

SDL_Texture* AssetLibrary::texture(const std::string& file) {
  // Returning before picture() means that no file is loaded just to answer nullptr.
  if (storage_ == PictureStorage::pixels) return nullptr;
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
  // Failures are remembered by file, not size: one that failed at 12 pixels is not tried at 20. A
  // size of 0 or less is turned away unreported.
  if (reported_.count(file) != 0 || pixelSize <= 0) return nullptr;
  const auto path = locate(file);
  if (!path) return nullptr;
  TTF_Font* font = TTF_OpenFont(path->c_str(), pixelSize);
  if (!font) {
    report(file, std::string("cannot be read: ") + TTF_GetError());
    return nullptr;
  }
  // Making room before inserting holds the cache at 48: a 49th font closes the one with the lowest
  // lastUse, never the new one.
  if (fonts_.size() >= openFontLimit) closeLeastRecentFont();
  fonts_[key] = {font, ++useClock_};
  return font;
}

void AssetLibrary::closeLeastRecentFont() {
  auto oldest = fonts_.begin();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  // With no fonts open the loop does not run, and this stops the end iterator from being
  // dereferenced.
  if (oldest == fonts_.end()) return;
  TTF_CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

}  // namespace tiltwick::engine
