/*
 * Paints one block mark as vector shapes on a Cairo context, in a single ink colour. drawSymbol
 * saves the context, sets the ink and round line ends, then runs one case that builds its path
 * around the centre and fills or strokes it; stripes and dots go through shared helpers. Filling,
 * stroking and clipping each empty the path, so a case can lay one shape after another. Clips,
 * fill rules and line widths set on the way last until the closing restore, so the cases need not
 * undo them.
 */
#include "tools/forge/block_symbols.h"

#include <cmath>
#include <numbers>

#include "tools/forge/paths.h"

namespace tiltwick::forge {
namespace {

constexpr double pi = std::numbers::pi;

// Fills parallel bars inside a rounded square, turned by `turn`.
void bars(cairo_t* cr, double cx, double cy, double s, double turn, int count) {
  cairo_save(cr);
  roundedRectPath(cr, cx - s / 2, cy - s / 2, s, s, s * 0.18);
  // The clip is set before the rotation, so the square stays upright and only the bars turn. The
  // slots span 1.5 s and the bars are 2 s long, both more than the square's diagonal of about 1.41
  // s, so the pattern reaches the corners at any angle.
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  const double step = s * 1.5 / count;
  for (int i = 0; i < count; ++i) {
    // Each bar fills the middle half of its slot. With count 4 the step is 0.375 s, so bar 0
    // starts at -0.656 s and is 0.1875 s thick.
    const double y = -s * 0.75 + step * (i + 0.25);
    cairo_rectangle(cr, -s, y, 2 * s, step * 0.5);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// Offsets and radius are fractions of the full size s, not of the half size h used in drawSymbol.
// `at` must hold at least n pairs.
void dots(cairo_t* cr, const double (*at)[2], int n, double cx, double cy, double s, double r) {
  for (int i = 0; i < n; ++i) circlePath(cr, cx + at[i][0] * s, cy + at[i][1] * s, r * s);
  cairo_fill(cr);
}

}  // namespace

void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double s, Rgba ink) {
  cairo_save(cr);
  setColour(cr, ink);
  // cairo_save does not cover the current path, so anything the caller left there would be painted
  // with the mark.
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double h = s / 2;
  // There is no default: a symbol added to the enum without a case here draws nothing.
  switch (symbol) {
    case Symbol::dot:
      circlePath(cr, cx, cy, h * 0.62);
      cairo_fill(cr);
      break;
    case Symbol::square:
      roundedRectPath(cr, cx - h * 0.7, cy - h * 0.7, h * 1.4, h * 1.4, h * 0.12);
      cairo_fill(cr);
      break;
    case Symbol::triangle:
      regularPolygonPath(cr, cx, cy + h * 0.14, h * 0.9, 3);
      cairo_fill(cr);
      break;
    case Symbol::diamond:
      regularPolygonPath(cr, cx, cy, h * 0.9, 4);
      cairo_fill(cr);
      break;
    case Symbol::star:
      starPath(cr, cx, cy + h * 0.06, h * 0.95, h * 0.42, 5);
      cairo_fill(cr);
      break;
    case Symbol::heart:
      cairo_move_to(cr, cx, cy + h * 0.8);
      cairo_curve_to(cr, cx - h * 1.1, cy + h * 0.05, cx - h * 0.75, cy - h * 0.95, cx, cy - h * 0.35);
      cairo_curve_to(cr, cx + h * 0.75, cy - h * 0.95, cx + h * 1.1, cy + h * 0.05, cx, cy + h * 0.8);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::plus:
      cairo_rectangle(cr, cx - h * 0.26, cy - h * 0.8, h * 0.52, h * 1.6);
      cairo_rectangle(cr, cx - h * 0.8, cy - h * 0.26, h * 1.6, h * 0.52);
      // Both bars run the same way round, so the winding rule keeps their overlap solid; even-odd
      // would punch a hole in the middle.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
      break;
    case Symbol::cross:
      // Round caps add half the line width: the arms end at 0.55 h but the ink reaches 0.55 h +
      // 0.21 h = 0.76 h sideways.
      cairo_set_line_width(cr, h * 0.42);
      cairo_move_to(cr, cx - h * 0.55, cy - h * 0.55);
      cairo_line_to(cr, cx + h * 0.55, cy + h * 0.55);
      cairo_move_to(cr, cx + h * 0.55, cy - h * 0.55);
      cairo_line_to(cr, cx - h * 0.55, cy + h * 0.55);
      cairo_stroke(cr);
      break;
    case Symbol::ring:
      cairo_set_line_width(cr, h * 0.3);
      circlePath(cr, cx, cy, h * 0.6);
      cairo_stroke(cr);
      break;
    case Symbol::hexagon:
      regularPolygonPath(cr, cx, cy, h * 0.82, 6, pi / 6);
      cairo_fill(cr);
      break;
    case Symbol::crescent:
      // Under even-odd the clip keeps what lies in exactly one of the two circles. That includes
      // the part of the small circle outside the big one, so only the big circle is then filled,
      // which leaves the crescent. The rule has to be set before cairo_clip reads it.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      circlePath(cr, cx - h * 0.08, cy, h * 0.75);
      circlePath(cr, cx + h * 0.28, cy - h * 0.16, h * 0.6);
      cairo_clip(cr);
      circlePath(cr, cx - h * 0.08, cy, h * 0.75);
      cairo_fill(cr);
      break;
    case Symbol::bolt:
      cairo_move_to(cr, cx + h * 0.2, cy - h * 0.95);
      cairo_line_to(cr, cx - h * 0.55, cy + h * 0.12);
      cairo_line_to(cr, cx - h * 0.02, cy + h * 0.12);
      cairo_line_to(cr, cx - h * 0.22, cy + h * 0.95);
      cairo_line_to(cr, cx + h * 0.55, cy - h * 0.15);
      cairo_line_to(cr, cx + h * 0.04, cy - h * 0.15);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::arrowUp:
      cairo_move_to(cr, cx, cy - h * 0.9);
      cairo_line_to(cr, cx + h * 0.75, cy - h * 0.05);
      cairo_line_to(cr, cx + h * 0.28, cy - h * 0.05);
      cairo_line_to(cr, cx + h * 0.28, cy + h * 0.85);
      cairo_line_to(cr, cx - h * 0.28, cy + h * 0.85);
      cairo_line_to(cr, cx - h * 0.28, cy - h * 0.05);
      cairo_line_to(cr, cx - h * 0.75, cy - h * 0.05);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::twoDots: {
      const double at[][2] = {{0, -0.24}, {0, 0.24}};
      dots(cr, at, 2, cx, cy, s, 0.17);
      break;
    }
    case Symbol::threeDots: {
      const double at[][2] = {{-0.27, 0.27}, {0, 0}, {0.27, -0.27}};
      dots(cr, at, 3, cx, cy, s, 0.13);
      break;
    }
    case Symbol::fourDots: {
      const double at[][2] = {{-0.22, -0.22}, {0.22, -0.22}, {-0.22, 0.22}, {0.22, 0.22}};
      dots(cr, at, 4, cx, cy, s, 0.13);
      break;
    }
    case Symbol::hStripes: bars(cr, cx, cy, s * 0.8, 0, 4); break;
    case Symbol::vStripes: bars(cr, cx, cy, s * 0.8, pi / 2, 4); break;
    // With y pointing down, a negative angle turns the bars so that they rise to the right.
    case Symbol::diagonalStripes: bars(cr, cx, cy, s * 0.8, -pi / 4, 5); break;
    case Symbol::checker: {
      // A 3 x 3 checkerboard: five filled squares in a thin frame.
      const double q = s * 0.26;
      // The grid is 3 q = 0.78 s wide and starts 0.39 s left of and above the centre. Squares with
      // an even i + j are the four corners and the middle.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          if ((i + j) % 2 == 0) cairo_rectangle(cr, cx - 1.5 * q + i * q, cy - 1.5 * q + j * q, q, q);
      cairo_fill(cr);
      cairo_set_line_width(cr, s * 0.05);
      cairo_rectangle(cr, cx - 1.5 * q, cy - 1.5 * q, 3 * q, 3 * q);
      cairo_stroke(cr);
      break;
    }
    case Symbol::chevron:
      cairo_set_line_width(cr, h * 0.34);
      cairo_move_to(cr, cx - h * 0.65, cy - h * 0.05);
      cairo_line_to(cr, cx, cy - h * 0.6);
      cairo_line_to(cr, cx + h * 0.65, cy - h * 0.05);
      // A new subpath, the same stroke 0.6 h lower; without the move a line would join the two
      // chevrons.
      cairo_move_to(cr, cx - h * 0.65, cy + h * 0.55);
      cairo_line_to(cr, cx, cy);
      cairo_line_to(cr, cx + h * 0.65, cy + h * 0.55);
      cairo_stroke(cr);
      break;
    case Symbol::target:
      cairo_set_line_width(cr, h * 0.2);
      circlePath(cr, cx, cy, h * 0.72);
      cairo_stroke(cr);
      circlePath(cr, cx, cy, h * 0.28);
      cairo_fill(cr);
      break;
    case Symbol::clover:
      for (int i = 0; i < 4; ++i) {
        const double a = i * pi / 2;
        circlePath(cr, cx + h * 0.36 * std::cos(a), cy + h * 0.36 * std::sin(a), h * 0.34);
      }
      // Neighbouring leaves are about 0.51 h apart with radii of 0.34 h, so they overlap and need
      // the winding rule to stay solid there.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
      break;
    case Symbol::hourglass:
      cairo_move_to(cr, cx - h * 0.65, cy - h * 0.8);
      cairo_line_to(cr, cx + h * 0.65, cy - h * 0.8);
      cairo_line_to(cr, cx + h * 0.08, cy);
      cairo_line_to(cr, cx + h * 0.65, cy + h * 0.8);
      cairo_line_to(cr, cx - h * 0.65, cy + h * 0.8);
      cairo_line_to(cr, cx - h * 0.08, cy);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Symbol::zigzag:
      cairo_set_line_width(cr, h * 0.26);
      for (int row = 0; row < 2; ++row) {
        const double y = cy - h * 0.3 + row * h * 0.6;
        cairo_move_to(cr, cx - h * 0.75, y + h * 0.15);
        // Four steps of 0.375 h lead from -0.75 h to +0.75 h. Odd points go up and even ones down,
        // so each row ends at the height where it began.
        for (int i = 1; i <= 4; ++i) cairo_line_to(cr, cx - h * 0.75 + i * h * 0.375, y + ((i % 2) ? -h * 0.15 : h * 0.15));
      }
      cairo_stroke(cr);
      break;
    case Symbol::frame:
      // The stroke straddles its path, so the frame covers 0.57 h to 0.79 h from the centre and
      // leaves a gap around the inner square.
      cairo_set_line_width(cr, h * 0.22);
      roundedRectPath(cr, cx - h * 0.68, cy - h * 0.68, h * 1.36, h * 1.36, h * 0.1);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - h * 0.22, cy - h * 0.22, h * 0.44, h * 0.44);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

}  // namespace tiltwick::forge
