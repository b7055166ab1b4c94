#pragma once
// The per-frame event: listeners called once a frame, in the order they were added.
//
// During an emit a listener may remove itself or another (one removed is not called later in
// that emit; the running one finishes first) and may add listeners, which the next emit calls.
#include <functional>

#include "engine/base/registry.h"

namespace tiltwick::engine {

struct FrameEvent {
  double timeMs = 0;  // time of this frame since the engine started
  long frame = 0;     // 1 for the first emit, then one more each emit
};

class FrameEvents {
 public:
  using Listener = std::function<void(const FrameEvent&)>;

  // The listener stays until its handle goes; an empty listener is not added (empty handle).
  TaskHandle addListener(Listener listener);
  void emit(double timeMs);

  std::size_t size() const { return listeners_.size(); }
  long frame() const { return frame_; }

 private:
  Registry<SharedCall<Listener>> listeners_;
  long frame_ = 0;
};

}  // namespace tiltwick::engine
