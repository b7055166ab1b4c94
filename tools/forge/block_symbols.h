#pragma once
// The marks on the blocks: a different shape or pattern for every block, so that blocks stay
// apart for players who cannot tell their colours apart.
#include <cairo.h>

#include "tools/forge/colour.h"

namespace tiltwick::forge {

enum class Symbol {
  dot, square, triangle, diamond, star, heart, plus, cross, ring, hexagon, crescent, bolt,
  arrowUp, twoDots, threeDots, fourDots, hStripes, vStripes, diagonalStripes, checker, chevron,
  target, clover, hourglass, zigzag, frame,
};

// Draws the mark centred on (cx, cy), `size` points across, in `ink`.
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double size, Rgba ink);

}  // namespace tiltwick::forge
