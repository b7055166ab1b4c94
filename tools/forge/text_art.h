#pragma once
// Text as art: lines fitted into boxes, with gradient fill, outline and drop shadow.
#include <string_view>

#include <cairo.h>

#include "tools/forge/colour.h"
#include "tools/forge/font.h"
#include "tools/forge/paths.h"

namespace tiltwick::forge {

struct TextLook {
  Rgba fillTop = palette::white;
  Rgba fillBottom = palette::white;
  Rgba outline{0, 0, 0, 0};
  double outlineWidth = 0;  // points; the stroke straddles the glyph edge
  Rgba shadow{0, 0, 0, 0};
  double shadowDx = 0, shadowDy = 0;
};

// Draws one line as large as fits in `box` (at most `maxSize`), its ink centred in the box.
// Returns the size used.
double drawFittedText(cairo_t* cr, const Font& font, std::string_view text, Box box,
                      double maxSize, const TextLook& look);

enum class Align { left, centre };

// Draws one plain line with its baseline at `baseline`, shrunk if wider than `maxWidth`.
void drawTextLine(cairo_t* cr, const Font& font, std::string_view text, double x,
                  double baseline, double size, Rgba colour, Align align, double maxWidth = 1e9);

}  // namespace tiltwick::forge
