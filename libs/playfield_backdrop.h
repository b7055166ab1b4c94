#pragma once
// What lies behind every screen, the menus' and the table's alike: the sky over the content area
// and the four pictures that fill the bleed beyond it.
#include <array>

#include "engine/display/content_area.h"
#include "engine/display/geometry.h"

namespace tiltwick::libs {

inline constexpr engine::Color kSkyColor{120, 200, 255, 255};

struct BleedPicture {
  const char* file;
  engine::ContentRect area;
};

// Above, below, left and right of the content, in the order they are made.
inline constexpr std::array<BleedPicture, 4> kBleedPictures{{
    {"background-extra-top.png", engine::bleedStrips[0]},
    {"background-extra-bottom.png", engine::bleedStrips[1]},
    {"background-extra-left.png", engine::bleedStrips[2]},
    {"background-extra-right.png", engine::bleedStrips[3]},
}};

}  // namespace tiltwick::libs
