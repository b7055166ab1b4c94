#pragma once
// Distances, directions and the off-screen test between display objects (or any points).
#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/render/letterbox.h"

namespace tiltwick::libs::common {

// |b − a|.
double distanceBetween(double a, double b);

// The straight-line distance between the two positions.
double distanceBetweenObjects(engine::Point a, engine::Point b);
double distanceBetweenObjects(const engine::DisplayObject& a, const engine::DisplayObject& b);

// The direction from a to b in degrees, y down: 0 right, 90 down, −90 up, −180 left. Results lie
// above −270 and at most 90 (b left of a gives −270 to −90). Two objects at one place give 0.
double angleBetween(engine::Point a, engine::Point b);
double angleBetween(const engine::DisplayObject& a, const engine::DisplayObject& b);

// True when the object's box on screen lies wholly outside what the letterbox shows of the
// content (bars included); touching an edge counts as on screen. An object that covers nothing
// (an empty group) is tested as the point where it stands.
bool offScreen(const engine::DisplayObject& object, const engine::Letterbox& screen);

}  // namespace tiltwick::libs::common
