#pragma once
// Pictures and fonts from the asset folder, loaded on first use and kept. A missing or unreadable
// file is reported once (naming the file and the folder searched) and remembered.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/log_line.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tiltwick::engine {

struct MissingAsset {
  std::string file;               // as it was asked for
  std::filesystem::path folder;   // the folder searched
  std::string reason;             // "not found", a refusal or the loader's error

  // "missing asset: FILE (searched DIR)", with the reason when the file exists but cannot be read.
  std::string message() const;
};

// A loaded picture: its texture, its pixel size, and whether every pixel is fully opaque (such a
// picture can be copied without blending, which the software renderer does far faster).
struct Picture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
};

class AssetLibrary {
 public:
  AssetLibrary(SDL_Renderer* renderer, std::filesystem::path folder,
               LogLine log = standardErrorLog());
  ~AssetLibrary();
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  // The picture file, loaded on first use; nullptr when it is missing or unreadable.
  const Picture* picture(const std::string& file);
  // The picture file's texture; nullptr when it is missing or unreadable.
  SDL_Texture* texture(const std::string& file);
  // The font by name ("DroidSans-Bold" reads "DroidSans-Bold.ttf") at a pixel size; nullptr
  // when missing. A pointer stays valid until the next call to font().
  TTF_Font* font(const std::string& name, int pixelSize);

  const std::vector<MissingAsset>& missingAssets() const { return missing_; }
  const std::filesystem::path& folder() const { return folder_; }

  // How many font sizes are kept open at once; the least recently used closes first.
  static constexpr std::size_t openFontLimit = 48;

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  // The file inside the folder, or none (reported) when the name is refused or the file is absent.
  bool locate(const std::string& file, std::filesystem::path& path);
  void report(const std::string& file, std::string reason);
  void closeLeastRecentFont();

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  LogLine log_;
  std::map<std::string, Picture> pictures_;  // a null texture remembers a missing picture
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  std::set<std::string> reported_;
  std::vector<MissingAsset> missing_;
  std::uint64_t useClock_ = 0;
};

}  // namespace tiltwick::engine
