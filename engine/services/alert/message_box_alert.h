#pragma once
// The windowed alert: an SDL message box over the game's window. It blocks while open, so it
// is shown from pump(), between frames.
#include "engine/device/log_line.h"
#include "engine/services/alert/alert.h"

struct SDL_Window;

namespace tiltwick::engine {

class MessageBoxAlert final : public Alert {
 public:
  MessageBoxAlert(SDL_Window* parent, LogLine log) : parent_(parent), log_(std::move(log)) {}
  void setParentWindow(SDL_Window* parent) { parent_ = parent; }

 protected:
  bool answer(const AlertRecord& alert, AlertChoice& choice) override;

 private:
  SDL_Window* parent_;
  LogLine log_;
  bool failureLogged_ = false;
};

}  // namespace tiltwick::engine
