/*
 * Builds a menu button from its look and adds it to a group, with one font shared by all such
 * buttons, and switches sound through the master volume.
 */
#include "libs/menu_kit/menu_button.h"

#include <string>

namespace tiltwick::libs {

engine::ImageButton* addMenuButton(engine::Group& group, const MenuButtonLook& look) {
  engine::ImageButtonDef def;
  def.normalImage = look.normalPicture;
  def.pressedImage = look.pressedPicture;
  def.width = look.size.width;
  def.height = look.size.height;
  def.pressedAlpha = look.pressedAlpha;
  def.text = look.text;
  def.font = kMenuFont;
  def.fontSize = look.textSize;
  def.textColor = look.textColor;
  def.id = std::string(look.id);
  auto* button = group.add<engine::ImageButton>(def);
  button->name = look.id;
  button->setPosition(look.centre.x, look.centre.y);
  return button;
}

void switchSound(engine::Audio& audio, engine::SoundHandle click, bool on) {
  // The volume changes first; played before it, the click would start while the master is still at
  // 0.
  audio.setMasterVolume(on ? 1 : 0);
  if (on) audio.play(click);
}

}  // namespace tiltwick::libs
