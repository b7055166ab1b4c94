#pragma once
// A picture shrunk by a power of two along each axis, every pixel the rounded mean of the block of
// pixels beneath it. These are the very pixels pixman's box filter makes of such a shrink (its
// weights are then exact binary fractions), in a twentieth of the time: a full-screen picture drawn
// at half its pixels took 20–30 ms through pixman, long enough to drop a frame on its first use.
#include "engine/render/pixel_canvas.h"

namespace tiltwick::engine {

// The largest factor along one axis: pixman's box filter reads at most 16 pixels of a footprint.
inline constexpr int maxBlockShrinkFactor = 16;

// Whether a picture of fromWidth × fromHeight pixels shrinks by blocks to width × height.
bool shrinksByBlocks(int fromWidth, int fromHeight, int width, int height);

// Fills `to` from `from` when `from` is `to` times 1, 2, 4, 8 or 16 along each axis; false (and
// `to` untouched) for any other ratio, which the caller filters instead.
bool shrinkByBlocks(const PixelView& from, const PixelView& to);

}  // namespace tiltwick::engine
