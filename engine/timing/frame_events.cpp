/*
 * Numbers each frame and passes it to the registered listeners.
 */
#include "engine/timing/frame_events.h"

namespace tiltwick::engine {

TaskHandle FrameEvents::addListener(Listener listener) {
  if (!listener) return {};
  return listeners_.add(shareCall(std::move(listener)));
}

void FrameEvents::emit(double timeMs) {
  const FrameEvent event{timeMs, ++frame_};
  listeners_.forEachMadeSoFar([&event](std::uint64_t, const SharedCall<Listener>& entry) {
    // This second reference keeps the function alive if the listener cancels itself.
    const SharedCall<Listener> call = entry;
    (*call)(event);
  });
}

}  // namespace tiltwick::engine
