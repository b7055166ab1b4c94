#include "engine/services/alert/message_box_alert.h"

#include <SDL.h>

#include <vector>

namespace tiltwick::engine {

bool MessageBoxAlert::answer(const AlertRecord& alert, AlertChoice& choice) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    buttons.push_back({0, static_cast<int>(i) + 1, alert.buttons[i].c_str()});
  }
  // A box needs a way to close it; an alert without buttons gets one, reported as button 1.
  if (buttons.empty()) buttons.push_back({0, 1, "OK"});
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = parent_;
  box.title = alert.title.c_str();
  box.message = alert.message.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();

  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    // No way to show it: the alert ends as if closed without a choice.
    if (log_ && !failureLogged_) log_(std::string("alert cannot be shown: ") + SDL_GetError());
    failureLogged_ = true;
    chosen = -1;
  }
  const bool isButton = chosen >= 1 && chosen <= static_cast<int>(buttons.size());
  choice = isButton ? AlertChoice::clicked(chosen) : AlertChoice::cancelled();
  return true;
}

}  // namespace tiltwick::engine
