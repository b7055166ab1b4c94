// Pictures of the maker's other apps: the more-games banners, the promotion panel's adverts
// and icons, and the panel's tab.
#include <algorithm>
#include <numbers>

#include "tools/forge/button_style.h"
#include "tools/forge/painters.h"
#include "tools/forge/promo_apps.h"
#include "tools/forge/raster_effects.h"
#include "tools/forge/text_looks.h"

namespace tiltwick::forge {
namespace {

const PromoApp& appAt(int index) { return kPromoApps.at(static_cast<size_t>(index)); }

// The app's icon: a rounded tile in its colours with its mark.
void drawAppIcon(Canvas& canvas, const PromoApp& app, Box b) {
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* cr = layer.cr();
  roundedRectPath(cr, b.x, b.y, b.w, b.h, b.w * 0.22);
  setVerticalGradient(cr, b.y, b.y + b.h, app.light, app.dark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(1.0, b.w * 0.03));
  setColour(cr, palette::white);
  cairo_stroke(cr);
  applyBevel(layer, {.depthPt = b.w * 0.06, .highlight = 0.45, .shadow = 0.45});
  drawSymbol(cr, app.symbol, b.x + b.w / 2 + b.w * 0.02, b.y + b.h / 2 + b.w * 0.03, b.w * 0.55, rgb255(0, 0, 0, 0.3));
  drawSymbol(cr, app.symbol, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.55, palette::white);
  canvas.composite(layer);
}

void drawPlayPill(Canvas& canvas, const Font& font, Box b, std::string_view text) {
  drawButtonBody(canvas, [b](cairo_t* cr) { roundedRectPath(cr, b.x, b.y, b.w, b.h, b.h / 2); }, b,
                 {.base = palette::orange, .rimPt = 1.5});
  drawFittedText(canvas.cr(), font, text, {b.x + b.h * 0.4, b.y + b.h * 0.2, b.w - b.h * 0.8, b.h * 0.6}, 40,
                 looks::whiteLine(1.5));
}

}  // namespace

void paintMoreGamesBanner(Canvas& canvas, const ArtContext& context, int index) {
  const PromoApp& app = appAt(index);
  cairo_t* cr = canvas.cr();
  const double w = canvas.widthPt(), h = canvas.heightPt();
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
  addStop(band, 0, app.dark);
  addStop(band, 1, shade(app.dark, -0.45));
  cairo_rectangle(cr, 0, 0, w, h);
  fillWithPattern(cr, band);
  setColour(cr, withAlpha(app.light, 0.9));
  cairo_rectangle(cr, 0, 0, w, 3);
  cairo_rectangle(cr, 0, h - 3, w, 3);
  cairo_fill(cr);
  drawAppIcon(canvas, app, {12, 9, h - 18, h - 18});
  drawFittedText(cr, context.font, app.name, {96, 10, 330, 44}, 38, looks::whiteLine(3));
  TextLook tag{.fillTop = app.light, .fillBottom = app.light};
  drawFittedText(cr, context.font, app.tagline, {96, 56, 330, 24}, 20, tag);
  drawPlayPill(canvas, context.font, {450, 22, 132, 46}, "FREE");
}

void paintPromotionAdvert(Canvas& canvas, const ArtContext& context, int index) {
  const PromoApp& app = appAt(index);
  cairo_t* cr = canvas.cr();
  const double w = canvas.widthPt(), h = canvas.heightPt();
  roundedRectPath(cr, 0, 0, w, h, 16);
  setVerticalGradient(cr, 0, h, app.light, app.dark);
  cairo_fill(cr);
  // Big soft marks in the background.
  for (int i = 0; i < 5; ++i)
    drawSymbol(cr, app.symbol, 70 + i * 120, 250 - (i % 2) * 160, 110, rgb255(255, 255, 255, 0.12));
  drawAppIcon(canvas, app, {36, 70, 170, 170});
  drawFittedText(cr, context.font, app.name, {226, 60, 350, 80}, 64, looks::whiteLine(4));
  drawFittedText(cr, context.font, app.tagline, {226, 140, 350, 40}, 30, looks::whiteLine(2));
  drawPlayPill(canvas, context.font, {280, 200, 240, 64}, "PLAY FREE");
}

void paintPromotionIcon(Canvas& canvas, const ArtContext&, int index) {
  drawAppIcon(canvas, appAt(index), {3, 3, canvas.widthPt() - 6, canvas.heightPt() - 6});
}

// The tab hangs turned a quarter turn, its far end down, and a closed panel shows only that end
// below the screen's top edge (70 points of it on a 1080 × 1920 screen, the cap hiding the rest):
// the label stands upright within that end, so it reads whole open or closed.
void paintFreeGamesTab(Canvas& canvas, const ArtContext& context, int) {
  constexpr double shownEnd = 70;
  const double w = canvas.widthPt(), h = canvas.heightPt();
  const Box b{3, 3, w - 6, h - 8};
  drawButtonBody(canvas, [b](cairo_t* cr) { roundedRectPath(cr, b.x, b.y, b.w, b.h, 18); }, b,
                 {.base = palette::orange, .rimPt = 2});
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // Turned back against the tab's quarter turn: x runs across the hanging tab, y down it.
  cairo_translate(cr, w - shownEnd / 2, b.y + b.h / 2);
  cairo_rotate(cr, -std::numbers::pi / 2);
  const double across = b.h - 12, lineHeight = (shownEnd - 16) / 2;  // a margin all round
  const TextLook look = looks::whiteLine(2);
  const double size = drawFittedText(cr, context.font, "GAMES", {-across / 2, 0, across, lineHeight}, 40, look);
  drawFittedText(cr, context.font, "FREE", {-across / 2, -lineHeight, across, lineHeight}, size, look);
  cairo_restore(cr);
}

}  // namespace tiltwick::forge
