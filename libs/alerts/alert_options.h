#pragma once
// What a caller may say about a popup. Every field has its default, so `{}` is a valid request and
// a caller names only what it changes: alerts.alertPopup({.message = "Saved", .backW = 300}).
#include <functional>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"

namespace tiltwick::libs {

// Red, green and blue from 0 to 255, and an alpha: 1 or less is a fraction, above 1 a percentage.
struct AlertColour {
  double red = 0, green = 0, blue = 0, alpha = 1;
};

// The colour as the popups draw it: through `rgb`'s two-decimal fractions.
engine::Color shownAlertColour(const AlertColour& colour);

struct AlertOptions {
  std::string message = "No Message";
  engine::Group* group = nullptr;  // none: the stage, above everything on screen at that moment
  float posX = 300, posY = 512;    // the panel's centre: the content area's centre
  float backW = 500, backH = 150;
  float backCorner = 6;
  std::optional<AlertColour> backColor{};  // none: green for the toasts, grey for the exit portal
  AlertColour borderColor{255, 255, 255, 1};
  AlertColour textColor{0, 0, 0, 1};
  float fontSize = 54;
  float borderSize = 4;
  double timeShow = 500;     // fade-in, ms
  double delayShow = 500;    // before the fade-in, ms
  double timeRemove = 500;   // fade-out, ms (toasts)
  double delayRemove = 1500; // fully shown before the fade-out, ms (toasts)
  std::string img = "none";  // the picture of alertPopupImg; "none" or empty: no picture
  float imgPosX = 0, imgPosY = 0;  // from the panel's centre
  std::optional<float> imgW{}, imgH{};  // none: 0.8 × backW, 0.8 × backH
  float imgAlpha = 1;
  std::function<void()> functionCall{};  // what OK does (exit portal)
};

inline constexpr AlertColour toastPanelColour{25, 155, 25, 1};
inline constexpr AlertColour exitPanelColour{180, 180, 180, 1};

}  // namespace tiltwick::libs
