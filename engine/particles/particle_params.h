#pragma once
// The parameter set of a particle type. Every field has a default, so a set names only what it
// changes. Times are in milliseconds, speeds in points per second, angles in degrees clockwise,
// opacity 0..1, scale a factor of the image size, and every "speed" of a fade or a scale is a
// change per second.
#include <string>

#include "engine/display/geometry.h"
#include "engine/display/painter.h"

namespace tiltwick::engine {

// Where on the emitter a particle is born: its position, a rectangle around it, or a disc.
enum class EmissionShape { point = 0, rectangle = 1, disc = 2 };

struct ParticleParams {
  // The picture, drawn at imageSize times the particle's scale; an empty name draws a disc.
  std::string image;
  Size imageSize{16, 16};

  float speed = 0;           // at birth
  float speedVariation = 0;  // a random amount in [0, variation) is added at birth
  float speedChange = 0;     // points per second gained (or lost) per second along the travel

  // Base direction of travel, degrees clockwise from the +x axis: -90 is straight up.
  float direction = -90;
  // Each particle's direction lies at random within this angle, centred on the base direction.
  float directionSpread = 0;
  // The emitter's rotation is added to the base direction.
  bool directionFromEmitter = false;

  float alpha = 1;
  float alphaVariation = 0;
  float fadeInSpeed = 0;    // applies until the fade-out begins, up to full opacity
  float fadeOutSpeed = 0;   // usually negative; applies from fadeOutDelay on
  float fadeOutDelay = 0;   // ms of the particle's age

  float scale = 1;
  float scaleVariation = 0;
  float scaleInSpeed = 0;   // applies until the scale-out begins
  float scaleOutSpeed = 0;  // usually negative; applies from scaleOutDelay on
  float scaleOutDelay = 0;  // ms of the particle's age

  float rotation = 0;           // at birth
  float rotationVariation = 0;  // a random amount in [0, variation) is added at birth
  float rotationChange = 0;     // degrees per second
  bool faceTravel = false;      // the picture's +x axis always points along the travel

  // A pull towards +y (down the screen): 1 is earth gravity at 30 points a metre.
  float weight = 0;

  EmissionShape emissionShape = EmissionShape::point;
  Size emissionArea{};  // the rectangle's size, or the disc's diameter in width

  bool removeOffScreen = false;  // gone as soon as it lies wholly outside the screen area
  float lifeSpan = 1000;         // ms

  Color startColor{255, 255, 255, 255};
  Blend blend = Blend::normal;
};

// Points per second squared that a weight of 1 adds: 9.8 m/s² at 30 points a metre.
inline constexpr float weightPull = 9.8f * 30.0f;

// A new emitter: a name unique among the facility's emitters (for logs, tests and look-ups),
// where it stands in content points, its rotation in degrees, whether it begins its emission
// again each time it has run out, and whether its own marker is drawn.
struct EmitterDef {
  std::string name;
  Point position{};
  float rotation = 0;
  bool looping = false;
  bool markerVisible = false;
};

// How a type is emitted once attached: particles per second, for durationMs after delayMs.
struct EmissionDef {
  double ratePerSecond = 0;
  double durationMs = 0;
  double delayMs = 0;
};

// How an emitter follows a display object: it stands at the object's reference point plus
// offset (turned with the object when the rotation follows) and, with alignRotation, takes the
// object's rotation plus rotationOffset.
struct FollowOptions {
  bool alignRotation = false;
  float rotationOffset = 0;
  Point offset{};
};

}  // namespace tiltwick::engine
