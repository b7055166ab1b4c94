#pragma once
// One popup: a group made at alpha 0 that holds the panel, the message and, by kind, a picture or
// the two exit buttons. The pointers name its own children and live as long as it does.
#include "engine/base/task_handle.h"
#include "engine/display/shapes.h"

namespace tiltwick::libs {

class AlertPopup : public engine::Group {
 public:
  // However the popup leaves the display, its fade goes with it.
  ~AlertPopup() override { alertTrans.cancel(); }

  engine::RoundedRect* back = nullptr;
  engine::Text* txt = nullptr;
  engine::Image* img = nullptr;               // alertPopupImg, when its picture exists
  engine::Image* confirmButton = nullptr;     // exit portal: the OK picture
  engine::Text* confirmButtonTxt = nullptr;
  engine::Image* cancelButton = nullptr;      // exit portal: the CANCEL picture
  engine::Text* cancelButtonTxt = nullptr;
  // The fade that is running or waiting.
  engine::TaskRef alertTrans;
};

}  // namespace tiltwick::libs
