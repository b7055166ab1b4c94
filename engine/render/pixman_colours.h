#pragma once
// Our colours as pixman takes them: 16 bits a channel, premultiplied; and a draw's alpha as a byte.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/display/geometry.h"

namespace tiltwick::engine {

inline std::uint8_t alphaByte(float alpha) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

inline pixman_color_t premultiplied(Color c) {
  const auto channel = [&](std::uint8_t v) {
    return static_cast<std::uint16_t>((v * c.a + 127) / 255 * 257);
  };
  return {channel(c.r), channel(c.g), channel(c.b), static_cast<std::uint16_t>(c.a * 257)};
}

}  // namespace tiltwick::engine
