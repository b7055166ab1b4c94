#pragma once
// The outline of a box with rounded corners, as points for a painter to fill or stroke.
#include <vector>

#include "engine/display/geometry.h"

namespace tiltwick::engine {

// The corner radius a box of `size` is drawn with: between 0 and half its shorter side.
float heldCornerRadius(Size size, float radius);

// Chords per quarter circle so that none strays more than a quarter pixel inside the true arc.
int quarterCircleChords(float pixelRadius);

// The outline of the box `size` centred on the origin, clockwise on screen from the top edge:
// `chords` + 1 points on each corner's quarter circle of `radius` (a corner of radius 0 gives
// its one point that many times, so two outlines of one chord count pair up point by point).
std::vector<Point> roundedBoxOutline(Size size, float radius, int chords);

}  // namespace tiltwick::engine
