#pragma once
// Review aids: every picture on one sheet with its name, four screens composed from the
// pictures, and the asset list as Markdown.
#include <filesystem>

#include "tools/forge/art_context.h"

namespace tiltwick::forge {

// One PNG of every image of the asset table, read back from `assetDir`, each with its name.
void writeContactSheet(const std::filesystem::path& assetDir, const std::filesystem::path& sheetFile,
                       const Font& font);

// Four screens side by side, built from the written pictures at the places the scenes give them:
// the table in play, the editor, the menu overlay with a banner, and the title screen; with
// `outlines`, the collision outlines in red over the table in play.
void writePreview(const std::filesystem::path& assetDir, const std::filesystem::path& previewFile,
                       const ArtContext& context, bool outlines);

// A Markdown table of every asset: name, size in points, size in pixels and where it is used.
void writeAssetNotes(const std::filesystem::path& notesFile);

}  // namespace tiltwick::forge
