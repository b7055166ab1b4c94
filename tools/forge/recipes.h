#pragma once
// Which drawing function makes each picture recipe of the asset table.
#include "tools/forge/art_context.h"
#include "tools/forge/asset_list.h"

namespace tiltwick::forge {

// The painter of an image recipe; nullptr for sounds and the font.
ImagePainter painterFor(Recipe recipe);

}  // namespace tiltwick::forge
