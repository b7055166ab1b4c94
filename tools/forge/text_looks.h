#pragma once
// The lettering styles shared by the logo, headings, banners and help.
#include "tools/forge/text_art.h"

namespace tiltwick::forge::looks {

// Gold letters with a navy outline: titles and headings.
inline TextLook goldTitle(double outlinePt) {
  return {.fillTop = rgb255(255, 246, 170), .fillBottom = rgb255(255, 150, 20),
          .outline = palette::navyDeep, .outlineWidth = outlinePt,
          .shadow = rgb255(0, 0, 30, 0.5), .shadowDx = outlinePt * 0.4, .shadowDy = outlinePt * 0.7};
}

// White letters with a navy outline: sub-lines.
inline TextLook whiteLine(double outlinePt) {
  return {.fillTop = palette::white, .fillBottom = rgb255(214, 226, 255),
          .outline = palette::navyDeep, .outlineWidth = outlinePt,
          .shadow = rgb255(0, 0, 30, 0.45), .shadowDx = outlinePt * 0.3, .shadowDy = outlinePt * 0.5};
}

// Red-orange letters for a lost game.
inline TextLook redTitle(double outlinePt) {
  return {.fillTop = rgb255(255, 190, 120), .fillBottom = rgb255(220, 40, 30),
          .outline = rgb255(50, 6, 10), .outlineWidth = outlinePt,
          .shadow = rgb255(0, 0, 0, 0.5), .shadowDx = outlinePt * 0.4, .shadowDy = outlinePt * 0.7};
}

// Green letters for a cleared level.
inline TextLook greenTitle(double outlinePt) {
  return {.fillTop = rgb255(230, 255, 150), .fillBottom = rgb255(40, 180, 70),
          .outline = rgb255(6, 40, 20), .outlineWidth = outlinePt,
          .shadow = rgb255(0, 0, 0, 0.5), .shadowDx = outlinePt * 0.4, .shadowDy = outlinePt * 0.7};
}

}  // namespace tiltwick::forge::looks
