/*
 * Composes four screens side by side on one canvas and writes it as a single PNG. Each panel gets
 * its own clip and origin, so the preview functions draw in content points without knowing their
 * column.
 */
#include <array>

#include "tools/forge/review_aids.h"
#include "tools/forge/preview_panels.h"

namespace tiltwick::forge {

void writePreview(const std::filesystem::path& assetDir, const std::filesystem::path& previewFile,
                       const ArtContext& context, bool outlines) {
  // The margins leave 768 - 2 * 84 = 600 by 1136 - 2 * 56 = 1024 points for content.
  constexpr double kPanelW = 768, kPanelH = 1136;
  constexpr double kLeft = 84, kTop = 56;  // the content area's corner inside a panel
  Canvas sheet(4 * kPanelW, kPanelH, 1);
  cairo_t* cr = sheet.cr();
  for (int panel = 0; panel < 4; ++panel) {
    // A Cairo clip can only shrink, so without this save and its restore the second panel would
    // have nothing left to draw on.
    cairo_save(cr);
    cairo_rectangle(cr, panel * kPanelW, 0, kPanelW, kPanelH);
    cairo_clip(cr);
    cairo_translate(cr, panel * kPanelW + kLeft, kTop);
    switch (panel) {
      case 0: preview::drawPlay(cr, assetDir, context, outlines); break;
      case 1: preview::drawEditor(cr, assetDir, context); break;
      case 2: preview::drawMenuOverlay(cr, assetDir, context); break;
      default: preview::drawTitleScreen(cr, assetDir, context); break;
    }
    cairo_restore(cr);
  }
  sheet.writePng(previewFile);
}

}  // namespace tiltwick::forge
