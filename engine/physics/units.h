#pragma once
// Conversions between the game's units (points, degrees) and Box2D's (metres, radians), used only inside
// engine::physics. The world's y axis points down like the screen's, so a positive Box2D angle turns
// clockwise on screen and angles need no sign change.
#include <box2d/box2d.h>

#include <numbers>

#include "engine/display/geometry.h"
#include "engine/physics/world_settings.h"

namespace tiltwick::engine::physics {

inline float toMetres(float points) { return points / pointsPerMetre; }
inline float toPoints(float metres) { return metres * pointsPerMetre; }
inline b2Vec2 toMetres(Point p) { return {toMetres(p.x), toMetres(p.y)}; }
inline Point toPoints(b2Vec2 v) { return {toPoints(v.x), toPoints(v.y)}; }

inline float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
inline float toDegrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace tiltwick::engine::physics
