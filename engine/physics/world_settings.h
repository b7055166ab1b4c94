#pragma once
// The fixed settings of the physics world: its one ratio of points to metres and how a frame is stepped.
// Nothing above engine::physics sees metres: positions and sizes are points, velocities points per
// second, angles degrees clockwise. Gravity, densities, forces and torques are taken at this ratio.

namespace tiltwick::engine::physics {

// 30 points a metre puts bodies of a few to a few hundred points (a 38-point disc is 1.3 m, a 210-point
// bar 7 m) inside the 0.1 to 10 m range that Box2D's tolerances are tuned for.
inline constexpr float pointsPerMetre = 30.0f;

// One call of PhysicsWorld::step advances one frame.
inline constexpr float frameSeconds = 1.0f / 30.0f;

// A frame is solved in four equal sub-steps (120 Hz). Box2D moves a body at most 2 m per step, which at
// 1/30 s caps every speed at 1800 points per second; at 1/120 s the cap is 7200. A 19-point disc at 2000
// points per second then travels 17 points per sub-step, less than its own radius, and a bar driven
// at 800 degrees per second turns under 7 degrees, so neither can jump across a thin wall or the other
// even before continuous collision of bullets is counted.
inline constexpr int subStepsPerFrame = 4;

// Box2D's recommended iteration counts; the sub-steps already give the solver four passes a frame.
inline constexpr int velocityIterations = 8;
inline constexpr int positionIterations = 3;

// Gravity of a world until setGravity says otherwise: down the screen, in metres per second squared.
inline constexpr float defaultGravityX = 0.0f;
inline constexpr float defaultGravityY = 9.8f;

}  // namespace tiltwick::engine::physics
