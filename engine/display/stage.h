#pragma once
// The root of the display tree and the dispatcher of touches.
#include <map>
#include <vector>

#include "engine/display/display_object.h"

namespace tiltwick::engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  int id = 0;
  TouchPhase phase = TouchPhase::began;
  float x = 0, y = 0;            // content points
  float xStart = 0, yStart = 0;  // where the touch went down
  DisplayObject* target = nullptr;
  Stage* stage = nullptr;
};

class Stage {
 public:
  Group& root() { return root_; }
  const Group& root() const { return root_; }

  // Sends one touch event down the tree: to the focus of that touch if it has one,
  // else to the topmost visible listening object under the point, then to the next one
  // beneath while each leaves the touch unclaimed. Returns whether it was claimed. A touch
  // whose focus was destroyed goes nowhere for the rest of its life: what lies beneath never
  // saw it begin. A point that is not a number is ignored, except that an ending there ends the
  // touch as cancelled at its last point.
  bool dispatchTouch(int id, TouchPhase phase, Point content);

  // The rest of touch `id` goes to `object` alone; nullptr releases it.
  void setFocus(int id, DisplayObject* object);
  DisplayObject* focus(int id);
  const DisplayObject* focus(int id) const;
  // Ends every touch in progress as cancelled (used when a scene is replaced or input is lost).
  void cancelAllTouches();
  std::vector<int> activeTouches() const;

  // Listening objects under the point, topmost first.
  std::vector<DisplayObject*> listenersAt(Point content);

 private:
  struct TouchState {
    Point start;
    Point last;
    Watch<DisplayObject> focus;
    bool focusTaken = false;  // set while an object holds the touch, gone or not
  };
  Group root_;
  std::map<int, TouchState> touches_;
};

}  // namespace tiltwick::engine
