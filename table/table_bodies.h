#pragma once
// The fixed pieces of the table around its moving parts: background and letterbox art, the
// table front art whose body holds the walls, the left wall piece, the decoration, the ball,
// the black curtain and the three sensors near the drain.
#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "table/shapedefs.h"

namespace tiltwick::table {

inline constexpr float kBallStartX = 559;
inline constexpr float kBallStartY = 600;

// The decoration in the upper left of the playfield: its picture, centre, outline and turn.
struct DecorationLook {
  const char* file;
  float width;
  float height;
  float x;
  float y;
  const char* shape;
  float rotation;  // degrees clockwise, applied once the body exists
};
inline constexpr DecorationLook kPostDecoration{"object-1.png", 20, 84, 175, 100, "object-1", -30};
inline constexpr DecorationLook kRoundPostDecoration{"object-6.png", 44, 44, 183, 131, "object-6", 0};

struct TableBodies {
  engine::Rect* background = nullptr;
  engine::Image* letterboxFills[4] = {};  // top, bottom, left, right
  engine::Image* frontArt = nullptr;
  engine::Image* leftWallPiece = nullptr;
  engine::Image* decoration = nullptr;
  engine::Image* ball = nullptr;
  engine::Rect* fadeCurtain = nullptr;
  engine::Rect* drainSensor = nullptr;
  engine::Rect* trailStopAboveDrain = nullptr;
  engine::Rect* trailStopInLeftLane = nullptr;
};

// The background, the four letterbox fills, the table front art and the left wall piece.
void buildTableBackdrop(TableBodies& bodies, engine::Group& levelGroup, engine::PhysicsWorld& world,
                        const shapedefs::ShapeTable& shapes);
// The decoration, a static body named `object`.
void buildDecoration(TableBodies& bodies, engine::Group& levelGroup, engine::PhysicsWorld& world,
                     const shapedefs::ShapeTable& shapes, const DecorationLook& look = kPostDecoration);
void buildBall(TableBodies& bodies, engine::Group& levelGroup, engine::PhysicsWorld& world,
               const shapedefs::ShapeTable& shapes);
void buildFadeCurtain(TableBodies& bodies, engine::Group& levelGroup);
// The drain sensor and the two trail-stop sensors.
void buildDrainSensors(TableBodies& bodies, engine::Group& levelGroup, engine::PhysicsWorld& world);

// An unseen static sensor: a rectangle filled (200, 0, 0) at alpha 0, given by its centre.
engine::Rect& makeSensor(engine::Group& levelGroup, engine::PhysicsWorld& world, const char* name, float width,
                         float height, float centreX, float centreY);

}  // namespace tiltwick::table
