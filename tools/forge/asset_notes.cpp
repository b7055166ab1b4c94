// The asset list as Markdown, for the people who replace or place the files.
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/forge/asset_list.h"
#include "tools/forge/review_aids.h"

namespace tiltwick::forge {

// Replaces an existing file. Each entry becomes one row, in table order, with pixel sizes worked
// out from the points: 600 x 1024 is listed as 1200 x 2048.
void writeAssetNotes(const std::filesystem::path& notesFile) {
  std::ofstream out(notesFile, std::ios::trunc);
  out << "| file | points | pixels | used by |\n|---|---|---|---|\n";
  for (const AssetEntry& e : kAssets) {
    out << "| " << e.file << " | ";
    if (e.kind == AssetKind::image)
      out << e.widthPt << " x " << e.heightPt << " | " << e.widthPt * kPixelsPerPoint << " x "
          << e.heightPt * kPixelsPerPoint;
    else if (e.kind == AssetKind::sound)
      out << "- | WAV, 16-bit PCM, 44.1 kHz, mono";
    else
      out << "- | TrueType (copied)";
    out << " | " << e.usedBy << " |\n";
  }
  // A stream stays failed once an open or a write has failed, so this one check covers the steps
  // above.
  if (!out) throw std::runtime_error("cannot write asset notes \"" + notesFile.string() + "\"");
}

}  // namespace tiltwick::forge
