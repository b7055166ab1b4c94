#pragma once
// Pictures and fonts from the asset folder, loaded on first use (or ahead, many at once) and kept.
// A missing or unreadable file is reported once (naming the file and the folder searched) and
// remembered.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/device/log_line.h"
#include "engine/render/background_decode.h"
#include "engine/render/picture_decoder.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef union pixman_image pixman_image_t;
typedef struct _TTF_Font TTF_Font;

namespace tiltwick::engine {

struct MissingAsset {
  std::string file;               // as it was asked for
  std::filesystem::path folder;   // the folder searched
  std::string reason;             // "not found", a refusal or the loader's error

  // "missing asset: FILE (searched DIR)", with the reason when the file exists but cannot be read.
  std::string message() const;
};

// Whether loaded pictures become textures of the renderer or stay as pixels in memory (for the
// compositor, which draws them itself).
enum class PictureStorage { texture, pixels };

// A loaded picture: its texture or its pixels (as the library stores them), its pixel size, and
// whether every pixel is fully opaque (such a picture can be copied without blending, which is
// far faster).
struct Picture {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;   // premultiplied SDL_PIXELFORMAT_ARGB8888
  pixman_image_t* image = nullptr;  // the same pixels as pixman sees them
  int width = 0, height = 0;
  bool opaque = false;
};

class AssetLibrary {
 public:
  // The renderer makes the textures; with pixels storage it is never used and may be null.
  AssetLibrary(SDL_Renderer* renderer, std::filesystem::path folder,
               LogLine log = standardErrorLog(),
               PictureStorage storage = PictureStorage::texture);
  ~AssetLibrary();
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  // The picture file, loaded on first use; nullptr when it is missing or unreadable.
  const Picture* picture(const std::string& file);
  // The picture file's texture; nullptr when it is missing or unreadable, and always with pixels
  // storage.
  SDL_Texture* texture(const std::string& file);
  // Loads every listed picture not yet loaded or known missing, decoding the files side by side
  // on several threads, so that picture() finds them without reading a file. Reports and
  // remembers the missing ones as picture() would. Duplicates are fine.
  void preload(const std::vector<std::string>& files);
  // Starts decoding every listed picture not yet loaded, known missing or already on its way, on
  // up to `threads` threads of their own (when 0, on every core but the caller's), and returns
  // at once. picture() and preload() wait for such a picture when they need it, and for no
  // other; keepFinishedPreloads() keeps what is done without waiting. Missing files are reported
  // here, as picture() would.
  void preloadInBackground(const std::vector<std::string>& files, std::size_t threads = backgroundThreads);
  // Keeps the pictures of every background preload that has finished; waits for none.
  void keepFinishedPreloads();
  bool preloadsInFlight() const { return !inFlight_.empty(); }
  // How many picture files have been decoded so far, readable or not; a file is decoded once.
  std::size_t picturesDecoded() const { return picturesDecoded_; }
  PictureStorage storage() const { return storage_; }
  // The font by name ("DroidSans-Bold" reads "DroidSans-Bold.ttf") at a pixel size; nullptr
  // when missing. A pointer stays valid until the next call to font().
  TTF_Font* font(const std::string& name, int pixelSize);

  const std::vector<MissingAsset>& missingAssets() const { return missing_; }
  const std::filesystem::path& folder() const { return folder_; }

  // How many font sizes are kept open at once; the least recently used closes first.
  static constexpr std::size_t openFontLimit = 48;
  // Two threads decode a table's pictures in a fraction of a loader's half second and leave the
  // frame's own thread a core.
  static constexpr std::size_t backgroundThreads = 2;

 private:
  struct Preload {
    std::vector<std::string> names;  // emptied where a picture was taken on its own
    std::unique_ptr<BackgroundDecode> decode;
  };
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  // The file inside the folder; fails (and reports why) when the name is refused or the file is absent.
  Result<std::filesystem::path> locate(const std::string& file);
  // Records the file's decoded pixels as a texture or as pixels; nullptr (reported) if unreadable.
  const Picture* keep(const std::string& file, DecodedPicture decoded);
  void report(const std::string& file, std::string reason);
  // Reports the file and returns the reason as a failure.
  Error refuse(const std::string& file, std::string reason);
  void closeLeastRecentFont();
  // Waits for the file's background decode, which is on its way, and keeps its picture.
  void keepInFlight(const std::string& file);
  void keepPreload(Preload& preload);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  LogLine log_;
  PictureStorage storage_;
  std::map<std::string, Picture> pictures_;  // neither texture nor pixels: a missing picture
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  std::set<std::string> reported_;
  std::vector<Preload> inFlight_;  // oldest first
  std::set<std::string> inFlightFiles_;
  std::vector<MissingAsset> missing_;
  std::uint64_t useClock_ = 0;
  std::size_t picturesDecoded_ = 0;
};

}  // namespace tiltwick::engine
