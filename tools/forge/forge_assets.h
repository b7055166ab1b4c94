#pragma once
// Writes every file of the asset table into the output folder.
#include <filesystem>

#include "tools/forge/art_context.h"

namespace tiltwick::forge {

// Draws, synthesises or copies each entry; throws std::runtime_error naming the file that
// failed. `fontFile` is the face copied as the game's font.
void forgeAssets(const std::filesystem::path& outDir, const std::filesystem::path& fontFile,
                 const ArtContext& context);

}  // namespace tiltwick::forge
