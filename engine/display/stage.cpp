#include "engine/display/stage.h"

#include <cmath>

namespace tiltwick::engine {
namespace {

bool isEnding(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

void collectListeners(DisplayObject& object, Point content, std::vector<DisplayObject*>& out) {
  if (!object.isVisible()) return;  // a hidden group hides its whole subtree from touches
  if (auto* group = dynamic_cast<Group*>(&object)) {
    for (std::size_t i = group->numChildren(); i-- > 0;)
      collectListeners(*group->child(i), content, out);
  }
  if (object.listensForTouches() && object.hitTest(content)) out.push_back(&object);
}

bool deliver(DisplayObject& object, TouchEvent& event) {
  // A copy keeps the listener alive even if it removes its own object.
  TouchListener listener = object.touchListener();
  if (!listener) return false;
  event.target = &object;
  return listener(event);
}

}  // namespace

std::vector<DisplayObject*> Stage::listenersAt(Point content) {
  std::vector<DisplayObject*> found;
  collectListeners(root_, content, found);
  return found;
}

bool Stage::dispatchTouch(int id, TouchPhase phase, Point content) {
  // A point that is not a number (a broken event, a window with no area) touches nothing, but
  // an ending still ends its touch, cancelled where it was last seen, so nothing stays held.
  const bool finite = std::isfinite(content.x) && std::isfinite(content.y);
  if (!finite && !isEnding(phase)) return false;
  if (phase == TouchPhase::began) touches_[id] = TouchState{content, content, {}, false};
  auto it = touches_.find(id);
  if (it == touches_.end()) return false;  // a move or lift of a touch that never began
  if (finite) {
    it->second.last = content;
  } else {
    phase = TouchPhase::cancelled;
    content = it->second.last;
  }

  TouchEvent event;
  event.id = id;
  event.phase = phase;
  event.x = content.x;
  event.y = content.y;
  event.xStart = it->second.start.x;
  event.yStart = it->second.start.y;
  event.stage = this;

  bool claimed = false;
  if (DisplayObject* focused = it->second.focus.get()) {
    claimed = deliver(*focused, event);
  } else if (it->second.focusTaken) {
    // The holder is gone; the rest of its touch is dropped.
  } else {
    std::vector<Watch<DisplayObject>> candidates;
    for (DisplayObject* o : listenersAt(content)) candidates.emplace_back(o);
    for (auto& candidate : candidates) {
      DisplayObject* o = candidate.get();
      if (!o || !o->isVisibleInTree()) continue;  // removed or hidden by an earlier listener
      if (deliver(*o, event)) {
        claimed = true;
        break;
      }
    }
  }
  if (isEnding(phase)) touches_.erase(id);
  return claimed;
}

void Stage::setFocus(int id, DisplayObject* object) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  it->second.focus = Watch<DisplayObject>(object);
  it->second.focusTaken = object != nullptr;
}

DisplayObject* Stage::focus(int id) {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : it->second.focus.get();
}

const DisplayObject* Stage::focus(int id) const { return const_cast<Stage*>(this)->focus(id); }

void Stage::cancelAllTouches() {
  for (int id : activeTouches()) {
    auto it = touches_.find(id);
    if (it != touches_.end()) dispatchTouch(id, TouchPhase::cancelled, it->second.last);
  }
}

std::vector<int> Stage::activeTouches() const {
  std::vector<int> ids;
  for (const auto& [id, state] : touches_) ids.push_back(id);
  return ids;
}

}  // namespace tiltwick::engine
