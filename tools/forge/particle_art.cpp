// The HUD's result star and the three particle pictures: spark, fairy dust and smoke.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/forge/painters.h"
#include "tools/forge/paths.h"
#include "tools/forge/raster_effects.h"

namespace tiltwick::forge {
namespace {

constexpr double pi = std::numbers::pi;

// A four-pointed glint: two thin diamonds crossed, over a round glow.
void drawGlint(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
  // The glow has to be painted before the star's path is built: fillGlow ends in a fill, which
  // would take in a waiting path as well.
  fillGlow(cr, cx, cy, r * 0.7, withAlpha(colour, 0.8));
  starPath(cr, cx, cy, r, r * 0.16, 4);
  cairo_pattern_t* ray = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(ray, 0, palette::white);
  addStop(ray, 0.35, colour);
  addStop(ray, 1, withAlpha(colour, 0.2));
  fillWithPattern(cr, ray);
}

}  // namespace

void drawGoldStar(cairo_t* cr, double cx, double cy, double outer) {
  starPath(cr, cx, cy, outer, outer * 0.48, 5);
  setVerticalGradient(cr, cy - outer, cy + outer, rgb255(255, 240, 150), palette::goldDeep);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, outer * 0.09);
  setColour(cr, rgb255(120, 60, 0));
  cairo_stroke(cr);
  // Facets: each tip lit on one side.
  for (int i = 0; i < 5; ++i) {
    // Here a is the angle of a tip, the first straight up, and b the notch 36 degrees further on.
    // Centre, tip and notch make a triangle over half the tip; its radii of 0.9 and 0.44 stay
    // inside the star's 1 and 0.48, clear of the edge.
    const double a = -pi / 2 + i * 2 * pi / 5;
    const double b = a + pi / 5;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + outer * 0.9 * std::cos(a), cy + outer * 0.9 * std::sin(a));
    cairo_line_to(cr, cx + outer * 0.44 * std::cos(b), cy + outer * 0.44 * std::sin(b));
    cairo_close_path(cr);
  }
  setColour(cr, rgb255(255, 255, 230, 0.35));
  cairo_fill(cr);
}

void paintHudStar(Canvas& canvas, const ArtContext&, int) {
  const double s = canvas.widthPt();
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  // An upright five-pointed star reaches a full radius up but only 0.81 of it down, so its centre
  // sits 1 point low. At 55 points the radius is 24.5 and the top tip is 4 points from the edge.
  drawGoldStar(layer.cr(), s / 2, s / 2 + 1, s / 2 - 3);
  shadowBelow(layer, alphaOf(layer), 0.8, 1.5, 1.5, rgb255(0, 0, 30, 0.45));
  canvas.composite(layer);
}

void paintSpark(Canvas& canvas, const ArtContext&, int) {
  cairo_t* cr = canvas.cr();
  const double s = canvas.widthPt();
  // A hot streak along x: the particles are turned along their flight.
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  // The unit circle and its gradient are stretched together, so the pattern has to be set and
  // filled before the restore. The white glow comes after it and stays round.
  cairo_scale(cr, s / 2 - 0.5, s / 7);
  cairo_pattern_t* streak = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(streak, 0, rgb255(255, 255, 255, 1));
  addStop(streak, 0.3, rgb255(255, 246, 180, 0.95));
  addStop(streak, 0.7, rgb255(255, 190, 80, 0.5));
  addStop(streak, 1, rgb255(255, 150, 40, 0));
  circlePath(cr, 0, 0, 1);
  fillWithPattern(cr, streak);
  cairo_restore(cr);
  fillGlow(cr, s / 2, s / 2, s * 0.22, rgb255(255, 255, 255, 1));
}

void paintColouredStars(Canvas& canvas, const ArtContext&, int) {
  struct Glint {
    double x, y, r;
    Rgba colour;
  };
  // Fixed places, so every run draws the same dust.
  constexpr std::array<Glint, 7> kGlints{{
      {64, 64, 40, rgb255(255, 230, 120)},
      {30, 34, 16, rgb255(255, 120, 200)},
      {100, 30, 14, rgb255(120, 220, 255)},
      {104, 96, 17, rgb255(160, 255, 120)},
      {28, 100, 13, rgb255(200, 150, 255)},
      {70, 112, 10, rgb255(255, 170, 80)},
      {62, 18, 9, rgb255(255, 255, 255)},
  }};
  // The table is laid out on a 128-unit square: on a 64-point canvas k is 0.5, and the first glint
  // lands at (32, 32) with radius 20.
  const double k = canvas.widthPt() / 128;
  for (const Glint& g : kGlints) drawGlint(canvas.cr(), g.x * k, g.y * k, g.r * k, g.colour);
}

void paintSmoke(Canvas& canvas, const ArtContext&, int) {
  struct Puff {
    double x, y, r, alpha;
  };
  constexpr std::array<Puff, 6> kPuffs{{
      {64, 64, 46, 0.55}, {46, 56, 30, 0.35}, {82, 58, 28, 0.35},
      {58, 80, 26, 0.3},  {78, 80, 24, 0.3},  {64, 44, 24, 0.3},
  }};
  cairo_t* cr = canvas.cr();
  const double k = canvas.widthPt() / 128;
  // The puffs overlap, so their alphas build up toward the middle. They keep between 16 and 110 of
  // the 128 units, and each fades to nothing at its rim, so a square canvas cuts none of them.
  for (const Puff& p : kPuffs) {
    cairo_pattern_t* puff = cairo_pattern_create_radial(p.x * k, p.y * k, 0, p.x * k, p.y * k, p.r * k);
    addStop(puff, 0, rgb255(236, 240, 248, p.alpha));
    addStop(puff, 0.55, rgb255(210, 216, 230, p.alpha * 0.55));
    addStop(puff, 1, rgb255(200, 206, 220, 0));
    circlePath(cr, p.x * k, p.y * k, p.r * k);
    fillWithPattern(cr, puff);
  }
}

}  // namespace tiltwick::forge
