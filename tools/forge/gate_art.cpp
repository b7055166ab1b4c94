// The parental gate's picture: a card that a grown-up can read and a small child cannot pass
// by chance. The close spot and the pass spot are where the gate places its buttons.
#include <array>

#include "tools/forge/block_symbols.h"
#include "tools/forge/painters.h"
#include "tools/forge/raster_effects.h"
#include "tools/forge/text_looks.h"

namespace tiltwick::forge {
namespace {

// In picture points (512 x 384). The close button stands 120 points above the centre; the
// pass button (100 x 100) goes over the star at (400, 292): the centre moved by (144, 100).
constexpr double kCloseX = 256, kCloseY = 72;
constexpr double kPassX = 400, kPassY = 292;

}  // namespace

void paintParentalGate(Canvas& canvas, const ArtContext& context, int) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.widthPt(), h = canvas.heightPt();
  {
    Canvas card(w, h, canvas.pixelsPerPoint());
    roundedRectPath(card.cr(), 4, 4, w - 8, h - 8, 24);
    setVerticalGradient(card.cr(), 4, h - 4, palette::navyLight, palette::navyDeep);
    cairo_fill_preserve(card.cr());
    cairo_set_line_width(card.cr(), 6);
    setColour(card.cr(), palette::gold);
    cairo_stroke(card.cr());
    canvas.composite(card);
  }
  // The close spot: a round cross at the top.
  circlePath(cr, kCloseX, kCloseY, 28);
  setColour(cr, rgb255(255, 255, 255, 0.15));
  cairo_fill_preserve(cr);
  setColour(cr, palette::white);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  drawSymbol(cr, Symbol::cross, kCloseX, kCloseY, 30, palette::white);

  drawFittedText(cr, context.font, "FOR GROWN-UPS", {40, 112, w - 80, 44}, 40, looks::goldTitle(3));
  drawTextLine(cr, context.font, "To go on, touch the five-pointed star.", w / 2, 186, 20, palette::white,
               Align::centre, w - 60);
  drawTextLine(cr, context.font, "Touch the cross above to go back.", w / 2, 214, 17,
               rgb255(200, 214, 255), Align::centre, w - 60);
  // Look-alike marks that do nothing, then the star that passes.
  constexpr std::array<Symbol, 3> kDecoys{Symbol::hexagon, Symbol::diamond, Symbol::triangle};
  for (size_t i = 0; i < kDecoys.size(); ++i)
    drawSymbol(cr, kDecoys[i], 112 + 96 * static_cast<double>(i), kPassY, 64, rgb255(255, 214, 90));
  drawGoldStar(cr, kPassX, kPassY + 2, 36);
}

}  // namespace tiltwick::forge
