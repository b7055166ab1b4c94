#pragma once
// Every physics value of the table, and how it was scaled for feel, in one place.
//
// The table's values were set for a world of 30 points a metre, the engine's ratio
// (engine/physics/world_settings.h), so no value changes for the ratio itself. Three are scaled
// for play on a 600 × 1024 table; everything else (densities, frictions, bounces, the flippers'
// 800 degrees per second, the tween times) stands as given.
namespace tiltwick::table::tuning {

// Gravity 9.8 m/s² at 30 points a metre is 294 points/s²: a ball takes 2.6 s to fall the
// height of the table, which feels like a ball under water. Doubling it gives 1.9 s from the
// arch to the drain and snappier flips, while the flippers' fixed 800°/s still throws the ball
// well above the block grid.
inline constexpr float kGravityScale = 2.0f;
inline constexpr float kGravityY = 9.8f * kGravityScale;

// The plunger's upward force is 130 × (y − 735) newtons: 3,900 at rest, 15,600 fully pulled.
// Applied once it acts through one frame; on the 17 kg plunger the given values throw the ball
// under 100 points, short of the gate 330 points above. Scaled by this factor (the same at every
// pull, so the force stays linear in the pull) the weakest launch just clears the gate and a full
// pull sends the ball round the top of the arch.
inline constexpr float kLaunchForceScale = 3.7f;
inline constexpr float kLaunchForcePerPoint = 130.0f;
inline constexpr float kLaunchForceZeroY = 735.0f;
inline float launchForce(float plungerY) { return kLaunchForceScale * kLaunchForcePerPoint * (plungerY - kLaunchForceZeroY); }
// The force as the table states it, before scaling (3,900 at rest, 15,600 at the bottom).
inline float statedLaunchForce(float plungerY) { return kLaunchForcePerPoint * (plungerY - kLaunchForceZeroY); }

// The flippers' motor torque 1,000,000,000 N·m is far above the few thousand the 3 kg flipper
// and a 0.9 kg ball need, so a driven flipper keeps its speed through the ball; it stands.
inline constexpr float kFlipperMotorTorque = 1.0e9f;
inline constexpr float kFlipperMotorSpeed = 800.0f;  // degrees per second, left +, right −

// Materials the table gives outside the shape data.
inline constexpr float kAnchorDensity = 1.3f;
inline constexpr float kGateDensity = 2.3f;
inline constexpr float kGateFriction = 0.3f;
inline constexpr float kGateBounce = 0.2f;

}  // namespace tiltwick::table::tuning
