#pragma once
// The maker's other apps that the more-games screen and the promotion panel show. Names and
// looks are ours; the file names in the asset table follow the slugs.
#include <array>
#include <string_view>

#include "tools/forge/block_symbols.h"
#include "tools/forge/colour.h"

namespace tiltwick::forge {

struct PromoApp {
  std::string_view name;
  std::string_view tagline;
  Rgba light, dark;
  Symbol symbol;
};

// In banner order; the promotion panel shows the first five.
inline constexpr std::array<PromoApp, 10> kPromoApps{{
    {"MARBLE DRIFT", "Roll the marble home", rgb255(120, 200, 255), rgb255(30, 80, 190), Symbol::dot},
    {"KITE HOP", "Hop from kite to kite", rgb255(255, 170, 200), rgb255(200, 40, 110), Symbol::diamond},
    {"TIDE POOL", "Match the sea shells", rgb255(110, 230, 210), rgb255(10, 120, 130), Symbol::zigzag},
    {"BRICK TOWER", "Stack it to the sky", rgb255(255, 190, 110), rgb255(190, 70, 20), Symbol::checker},
    {"LANTERN MAZE", "Light the way out", rgb255(255, 230, 120), rgb255(170, 110, 10), Symbol::hexagon},
    {"ORBIT DASH", "Race round the planets", rgb255(190, 160, 255), rgb255(70, 30, 170), Symbol::target},
    {"PEBBLE GOLF", "Putt across the creek", rgb255(180, 235, 120), rgb255(40, 130, 40), Symbol::triangle},
    {"FROST RALLY", "Slide to the finish", rgb255(210, 240, 255), rgb255(60, 120, 190), Symbol::plus},
    {"COMET CATCH", "Catch the falling stars", rgb255(255, 210, 150), rgb255(200, 60, 60), Symbol::star},
    {"GARDEN TILES", "Grow a tile garden", rgb255(200, 250, 170), rgb255(30, 140, 90), Symbol::clover},
}};

}  // namespace tiltwick::forge
