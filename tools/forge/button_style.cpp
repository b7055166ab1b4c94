/*
 * Builds a button body on a transparent layer of its own and lays the result over the target
 * canvas in one step. The order matters: face and rim first, then the bevel, then either gloss and
 * drop shadow or the inner shadow of a pressed button. The outline callback runs twice, so it must
 * add the same path each time.
 */
#include "tools/forge/button_style.h"

#include "tools/forge/paths.h"
#include "tools/forge/raster_effects.h"

namespace tiltwick::forge {

void drawButtonBody(Canvas& canvas, const OutlinePath& outline, Box b, const ButtonLook& look) {
  Canvas layer(canvas.widthPt(), canvas.heightPt(), canvas.pixelsPerPoint());
  cairo_t* cr = layer.cr();
  const double sink = pressedSinkPt(look.pressed);
  cairo_save(cr);
  // Cairo stores path points already transformed, so the outline stays sunk after the restore
  // while the gradient keeps unshifted coordinates.
  cairo_translate(cr, 0, sink);
  outline(cr);
  cairo_restore(cr);
  if (look.pressed)
    setVerticalGradient(cr, b.y, b.y + b.h, shade(look.base, -0.35), shade(look.base, -0.05));
  else
    setVerticalGradient(cr, b.y, b.y + b.h, shade(look.base, 0.15), shade(look.base, -0.28));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, look.rimPt);
  setColour(cr, shade(look.base, -0.62));
  cairo_stroke(cr);
  applyBevel(layer, {.depthPt = look.pressed ? 2.5 : 4, .highlight = look.pressed ? 0.15 : 0.45,
                     .shadow = look.pressed ? 0.6 : 0.45});
  if (!look.pressed) {
    // Gloss over the upper half of the face.
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    // The gradient runs to 0.55 of the height but the fill stops at 0.5, so the gloss ends at an
    // alpha of about 0.07.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h * 0.55);
    addStop(gloss, 0, rgb255(255, 255, 255, 0.42));
    addStop(gloss, 1, rgb255(255, 255, 255, 0.04));
    cairo_rectangle(cr, b.x, b.y, b.w, b.h * 0.5);
    fillWithPattern(cr, gloss);
    cairo_restore(cr);
    shadowBelow(layer, alphaOf(layer), 0, 1.5, 1.5, rgb255(0, 0, 30, 0.45));
  } else {
    // An inner shadow along the top edge: the face sits below the rim.
    cairo_save(cr);
    cairo_translate(cr, 0, sink);
    outline(cr);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_pattern_t* inner = cairo_pattern_create_linear(0, b.y + sink, 0, b.y + sink + b.h * 0.35);
    addStop(inner, 0, rgb255(0, 0, 0, 0.4));
    addStop(inner, 1, rgb255(0, 0, 0, 0));
    cairo_set_source(cr, inner);
    cairo_paint(cr);
    cairo_pattern_destroy(inner);
    // This clip was set outside any save, so it has to be lifted by hand.
    cairo_reset_clip(cr);
  }
  canvas.composite(layer);
}

}  // namespace tiltwick::forge
