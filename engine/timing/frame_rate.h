#pragma once
// The one frame rate of the engine: every frame-counted delay and every frame's step use these.

namespace tiltwick::engine {

inline constexpr int framesPerSecond = 30;
inline constexpr double frameMs = 1000.0 / framesPerSecond;

// Sums of frameMs drift by a few ulps; a due time within this of "now" counts as reached.
inline constexpr double dueToleranceMs = 1e-6;

}  // namespace tiltwick::engine
