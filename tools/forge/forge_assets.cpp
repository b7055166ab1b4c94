/*
 * Walks the asset table in order and produces one output file per entry: a painted picture, a
 * synthesised sound or a copy of the font. A failure leaves by exception and ends the run, so
 * files written before it stay in the folder.
 */
#include "tools/forge/forge_assets.h"

#include <stdexcept>
#include <string>

#include "tools/forge/asset_list.h"
#include "tools/forge/recipes.h"
#include "tools/forge/sounds.h"
#include "tools/forge/wav_writer.h"

namespace tiltwick::forge {

void forgeAssets(const std::filesystem::path& outDir, const std::filesystem::path& fontFile,
                 const ArtContext& context) {
  for (const AssetEntry& entry : kAssets) {
    const std::filesystem::path file = outDir / std::filesystem::path(std::string(entry.file));
    // Entry names may contain subfolders; a folder that already exists is no error.
    std::filesystem::create_directories(file.parent_path());
    switch (entry.kind) {
      case AssetKind::image: {
        const ImagePainter paint = painterFor(entry.recipe);
        if (!paint) throw std::runtime_error("no painter for \"" + std::string(entry.file) + "\"");
        // Each image gets a fresh transparent canvas, so nothing carries over from the previous
        // one.
        Canvas canvas(entry.widthPt, entry.heightPt, kPixelsPerPoint);
        paint(canvas, context, entry.variant);
        canvas.writePng(file);
        break;
      }
      case AssetKind::sound:
        writeWav(file, makeSound(entry.recipe, entry.variant));
        break;
      case AssetKind::font: {
        // The error code overload reports failure without throwing, so the message can name both
        // paths.
        std::error_code error;
        std::filesystem::copy_file(fontFile, file, std::filesystem::copy_options::overwrite_existing, error);
        if (error)
          throw std::runtime_error("cannot copy font \"" + fontFile.string() + "\" to \"" + file.string() +
                                   "\": " + error.message());
        break;
      }
    }
  }
}

}  // namespace tiltwick::forge
