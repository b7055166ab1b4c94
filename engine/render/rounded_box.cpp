/*
 * Works out a rounded box in three steps: a radius that fits the box, the chords a quarter circle
 * needs at its size in pixels, and the outline points. The outline holds only corner points; the
 * straight sides arise from joining each corner's last point to the next one's first, and the last
 * point back to the first.
 */
#include "engine/render/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace tiltwick::engine {

float heldCornerRadius(Size size, float radius) {
  const float limit = std::max(0.0f, std::min(size.width, size.height) / 2);
  return radius > 0 ? std::min(radius, limit) : 0.0f;
}

int quarterCircleChords(float pixelRadius) {
  constexpr float tolerance = 0.25f;
  // Written as a negation so that NaN also ends here.
  if (!(pixelRadius > tolerance)) return 1;
  // A chord spanning angle s strays r × (1 − cos(s / 2)) from its arc, solved here for s. Radius
  // 10 gives about 0.448 radians, so 3.51 chords, rounded up to 4.
  const float step = 2.0f * std::acos(1.0f - std::min(1.0f, tolerance / pixelRadius));
  const int chords = static_cast<int>(std::ceil(static_cast<float>(M_PI) / 2 / step));
  return std::clamp(chords, 1, 180);
}

std::vector<Point> roundedBoxOutline(Size size, float radius, int chords) {
  chords = std::max(chords, 1);
  const float hw = std::max(0.0f, size.width / 2), hh = std::max(0.0f, size.height / 2);
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  // Each corner's arc centre and the angle its arc starts at (y down: 0 is right, 90 down).
  struct Corner {
    float cx, cy, startDegrees;
  };
  const Corner corners[] = {{hw - r, -hh + r, 270},   // top right
                            {hw - r, hh - r, 0},      // bottom right
                            {-hw + r, hh - r, 90},    // bottom left
                            {-hw + r, -hh + r, 180}};  // top left
  std::vector<Point> outline;
  outline.reserve(4 * static_cast<std::size_t>(chords + 1));
  for (const Corner& c : corners) {
    for (int i = 0; i <= chords; ++i) {
      const float degrees = c.startDegrees + 90.0f * static_cast<float>(i) / static_cast<float>(chords);
      const float angle = degrees * static_cast<float>(M_PI) / 180.0f;
      outline.push_back({c.cx + r * std::cos(angle), c.cy + r * std::sin(angle)});
    }
  }
  return outline;
}

}  // namespace tiltwick::engine
