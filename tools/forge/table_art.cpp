// The table's pictures: each part centred on its own picture, and the menus' cabinet front,
// which shows the whole table at rest.
#include "tools/forge/painters.h"

namespace tiltwick::forge {
namespace {

Placement centreOf(const Canvas& canvas, double turnDeg = 0) {
  return {canvas.widthPt() / 2, canvas.heightPt() / 2, turnDeg};
}

}  // namespace

void paintTableFront(Canvas& canvas, const ArtContext& context, int) {
  drawWalls(canvas, context, centreOf(canvas));
}

void paintCabinetFront(Canvas& canvas, const ArtContext& context, int) {
  // The parts at their places on the table (content points), under the walls as in play.
  drawLeftBumper(canvas, context, {123, 608});
  drawPlunger(canvas, context, {561, 765});
  drawSpring(canvas.cr(), {546, 693, 30, 160});
  drawFlipper(canvas, context, false, {186, 903, 35});
  drawFlipper(canvas, context, true, {414, 903, -35});
  drawPost(canvas, context, {175, 100, -30});
  drawBall(canvas.cr(), 559, 661, 19);
  drawWalls(canvas, context, centreOf(canvas));
}

void paintLeftBumper(Canvas& canvas, const ArtContext& context, int) {
  drawLeftBumper(canvas, context, centreOf(canvas));
}

void paintPost(Canvas& canvas, const ArtContext& context, int) {
  drawPost(canvas, context, centreOf(canvas));
}

void paintRoundPost(Canvas& canvas, const ArtContext& context, int) {
  drawRoundPost(canvas, context, centreOf(canvas));
}

void paintFlipper(Canvas& canvas, const ArtContext& context, int variant) {
  drawFlipper(canvas, context, variant == variant::right, centreOf(canvas));
}

void paintPlunger(Canvas& canvas, const ArtContext& context, int) {
  drawPlunger(canvas, context, centreOf(canvas));
}

}  // namespace tiltwick::forge
