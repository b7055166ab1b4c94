#pragma once
// What every drawing recipe may read: the font and the table's collision outlines.
#include "table/shapedefs.h"
#include "tools/forge/canvas.h"
#include "tools/forge/font.h"

namespace tiltwick::forge {

struct ArtContext {
  const Font& font;
  const table::shapedefs::ShapeTable& shapes;
};

// Draws one picture onto a canvas already sized to the entry's points.
using ImagePainter = void (*)(Canvas& canvas, const ArtContext& context, int variant);

}  // namespace tiltwick::forge
