/*
 * Lays the finished pictures out in a grid, each on a checkered ground with its name and sizes
 * below. It reads the image files back from the asset folder, so they must be written before this
 * runs. One pass over the asset table counts the images to size the sheet, and a second draws
 * them.
 */
#include "tools/forge/review_aids.h"

#include <algorithm>
#include <string>

#include "tools/forge/asset_list.h"
#include "tools/forge/png_picture.h"
#include "tools/forge/text_art.h"

namespace tiltwick::forge {
namespace {

constexpr int kColumns = 8;
// The 36 units of a cell below kThumbH hold the two caption lines, at 20 and 33.
constexpr double kCellW = 220, kCellH = 196, kThumbH = 160;

}  // namespace

void writeContactSheet(const std::filesystem::path& assetDir, const std::filesystem::path& sheetFile,
                       const Font& font) {
  int images = 0;
  for (const AssetEntry& e : kAssets) images += e.kind == AssetKind::image ? 1 : 0;
  // Rounds up so a part-filled row gets its space: 17 images make (17 + 7) / 8 = 3 rows.
  const int rows = (images + kColumns - 1) / kColumns;
  Canvas sheet(kColumns * kCellW, rows * kCellH, 1);
  cairo_t* cr = sheet.cr();
  setColour(cr, rgb255(236, 238, 244));
  cairo_paint(cr);
  int index = 0;
  for (const AssetEntry& e : kAssets) {
    if (e.kind != AssetKind::image) continue;
    // The index counts images only, so other entries leave no empty cells. Index 10 is column 2,
    // row 1, at (440, 196).
    const double x = (index % kColumns) * kCellW, y = (index / kColumns) * kCellH;
    ++index;
    // A checker of two blues: the playfield colour, with transparency showing.
    cairo_save(cr);
    cairo_rectangle(cr, x + 6, y + 6, kCellW - 12, kThumbH);
    cairo_clip(cr);
    // The extra row and column cover a remainder when the area is no multiple of 10; the clip
    // trims the excess.
    for (int cy = 0; cy < kThumbH / 10 + 1; ++cy)
      for (int cx = 0; cx < (kCellW - 12) / 10 + 1; ++cx) {
        setColour(cr, (cx + cy) % 2 ? palette::playfield : rgb255(100, 176, 235));
        cairo_rectangle(cr, x + 6 + cx * 10, y + 6 + cy * 10, 10, 10);
        cairo_fill(cr);
      }
    cairo_restore(cr);
    const PngPicture picture(assetDir, e.file);
    // The tighter side decides, keeping proportions: 408 x 156 points fit at 0.5. Small pictures
    // are enlarged, as nothing caps the factor at 1.
    const double fit = std::min((kCellW - 16) / e.widthPt, (kThumbH - 4) / e.heightPt);
    const double w = e.widthPt * fit, h = e.heightPt * fit;
    picture.draw(cr, x + kCellW / 2, y + 6 + kThumbH / 2, w, h);
    const std::string name(e.file.substr(e.file.rfind('/') == std::string_view::npos ? 0 : e.file.rfind('/') + 1));
    drawTextLine(cr, font, name, x + kCellW / 2, y + kThumbH + 20, 12, palette::ink, Align::centre, kCellW - 10);
    const std::string size = std::to_string(e.widthPt) + " x " + std::to_string(e.heightPt) + " pt, " +
                             std::to_string(picture.pixelWidth()) + " x " + std::to_string(picture.pixelHeight()) + " px";
    drawTextLine(cr, font, size, x + kCellW / 2, y + kThumbH + 33, 9.5, rgb255(90, 90, 110), Align::centre, kCellW - 10);
  }
  sheet.writePng(sheetFile);
}

}  // namespace tiltwick::forge
