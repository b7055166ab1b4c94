#pragma once
// The one frame rate of the engine: every frame-counted delay and every frame's step use these.
#include <cstdint>

namespace tiltwick::engine {

inline constexpr int framesPerSecond = 30;
inline constexpr double frameMs = 1000.0 / framesPerSecond;

// Millisecond timers and tweens count time in ticks of 1/30 ms: a frame is 1000 of them and a
// millisecond 30, both whole, so time summed frame by frame never drifts from the frame count.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerMs = framesPerSecond;
inline constexpr Ticks ticksPerFrame = 1000;

// A negative or non-number time is 0; a silly one is capped (about three years).
Ticks ticksFromMs(double ms);

}  // namespace tiltwick::engine
