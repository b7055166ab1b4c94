#pragma once
// The panels of the review preview, each drawn in content points with the content area's
// top-left corner at the origin.
#include <filesystem>
#include <string_view>

#include "tools/forge/art_context.h"

namespace tiltwick::forge::preview {

void drawPicture(cairo_t* cr, const std::filesystem::path& dir, std::string_view file, double x, double y,
                 double w, double h, double turn = 0, double alpha = 1);
// The playfield colour and the four letterbox bleeds.
void drawFrame(cairo_t* cr, const std::filesystem::path& dir);

void drawPlay(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context, bool outlines);
void drawEditor(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context);
void drawTitleScreen(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context);
void drawMenuOverlay(cairo_t* cr, const std::filesystem::path& dir, const ArtContext& context);

}  // namespace tiltwick::forge::preview
