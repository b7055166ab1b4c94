/*
 * Joins three sources into one list of file names: the fixed common pictures, the variant's
 * decoration and one picture for each block of the editor's palette.
 */
#include "table/table_pictures.h"

#include "table/block_editor.h"
#include "table/placed_blocks.h"

namespace tiltwick::table {

namespace {
// Those every variant shows, largest first: the front art alone takes the longest to decode.
constexpr const char* kCommonPictures[] = {
    "pinball-front-4.png",
    "spriteSheet1.png",
    "left-bumper.png",
    "background-extra-left.png",
    "background-extra-right.png",
    "background-extra-top.png",
    "background-extra-bottom.png",
    "ball-1.png",
    "pull.png",
    "spring.png",
    "paddle-left.png",
    "paddle-right.png",
    "paddle-button-left-up.png",
    "paddle-button-left-press.png",
    "paddle-button-right-up.png",
    "paddle-button-right-press.png",
    "button-up.png",
    "button-over.png",
    "button-home.png",
    "button-sound-on.png",
    "button-sound-off.png",
    "menu-button-up.png",
    "menu-button-over.png",
    "closeEditButton-up.png",
    "closeEditButton-press.png",
    "star-1.png",
    "spark.png",
    "colored_stars-2.png",
    "smoke3.png",
    "block31.png",  // the editor's empty grid square
};
}  // namespace

// Nothing here looks at the scene, so a picture newly used by every table has to be added to the
// common list by hand.
std::vector<std::string> tablePictureFiles(const TableVariant& variant) {
  std::vector<std::string> files(std::begin(kCommonPictures), std::end(kCommonPictures));
  files.emplace_back(variant.decoration.file);
  // Block ids run from 1 to the palette size inclusive; the bound comes from the editor, so a
  // larger palette lengthens the list by itself.
  for (int id = 1; id <= BlockEditor::kPaletteSize; ++id) files.push_back(blockPictureFile(id));
  return files;
}

}  // namespace tiltwick::table
