// forge: draws and synthesises every image and sound the game loads, and copies its font,
// the same bytes on every run.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "table/shapedefs.h"
#include "tools/forge/cli_options.h"
#include "tools/forge/review_aids.h"
#include "tools/forge/font.h"
#include "tools/forge/forge_assets.h"

// Exit status 2 means the command line was refused before anything was made, 1 that an exception
// stopped the work, and 0 that all of it was done.
int main(int argc, char** argv) {
  using namespace tiltwick::forge;
  std::string error;
  const auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "forge: " << error << "\n" << kUsage;
    return 2;
  }
  try {
    std::filesystem::create_directories(options->out);
    const Font font(options->font);
    const auto shapes = tiltwick::table::shapedefs::physicsData(1.0f);
    const ArtContext context{font, shapes};
    forgeAssets(options->out, options->font, context);
    // The extras run only when asked for, and after forgeAssets has returned, so a failure in one
    // of them exits with 1 but comes too late to stop the assets.
    if (options->contactSheet) writeContactSheet(options->out, *options->contactSheet, font);
    if (options->preview) writePreview(options->out, *options->preview, context, options->previewOutlines);
    if (options->assetNotes) writeAssetNotes(*options->assetNotes);
  } catch (const std::exception& e) {
    std::cerr << "forge: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
