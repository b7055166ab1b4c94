#pragma once
// The button kit both menus build from, the menu screens' frame and the table's menu overlay:
// one look per button, the two looks most of their buttons share, and the sound buttons' actions.
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/ui/image_button.h"

namespace tiltwick::libs {

inline constexpr const char* kMenuFont = "DroidSans-Bold";
inline constexpr const char* kMenuClickSound = "sound-buttonpress-2.wav";

// A menu button's pictures, drawn at `size`, its label and its place. The pressed picture shows,
// at pressedAlpha, while a touch is held on the button.
struct MenuButtonLook {
  std::string_view id{};
  std::string_view normalPicture{};
  std::string_view pressedPicture{};
  engine::Size size{};
  float pressedAlpha = 1;
  std::string_view text{};  // empty for a picture-only button
  float textSize = 20;
  engine::Color textColor{255, 255, 255, 255};
  engine::Point centre{};
};

// 280 × 50 with a white label: LEVELS, MORE GAMES, REPLAY, EDIT LEVEL.
constexpr MenuButtonLook wideButton(std::string_view id, std::string_view text, engine::Point centre) {
  return {.id = id,
          .normalPicture = "button-up.png",
          .pressedPicture = "button-over.png",
          .size = {280, 50},
          .text = text,
          .centre = centre};
}

// 50 × 50, its own picture dimmed while held: help, home, sound on and off.
constexpr MenuButtonLook iconButton(std::string_view id, std::string_view picture, engine::Point centre) {
  return {.id = id,
          .normalPicture = picture,
          .pressedPicture = picture,
          .size = {50, 50},
          .pressedAlpha = 0.5f,
          .centre = centre};
}

// The button, named after its id, at its centre on top of `group`; it has no handler yet.
engine::ImageButton* addMenuButton(engine::Group& group, const MenuButtonLook& look);

// The sound on and off buttons: the master volume to 1, then the click, heard at full volume; or
// the master volume to 0, without a click.
void switchSound(engine::Audio& audio, engine::SoundHandle click, bool on);

}  // namespace tiltwick::libs
